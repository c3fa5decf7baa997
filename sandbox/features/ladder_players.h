#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "world/player_role_type.h"

namespace MSG {
struct MsgPetInfo;
struct MsgProxyPlayerInfoRes;
}  // namespace MSG

// The scripted players who stand on the arena's and the league's ladders. Each has one name, level, look and
// team wherever he shows: in both rank lists, as an arena rival and on his trainer card. None shares a name
// with a wanderer of the village.
namespace wm::sandbox {

class GameServer;
class Session;

struct LadderPlayer {
    const char* name;
    std::uint32_t level;
    std::array<std::uint32_t, 3> species;
    ePlayerRoleType sex;
};

inline constexpr std::array<LadderPlayer, 5> kLadderPlayers = {{
    {"Bramble", 14, {4, 7, 1}, ePlayerRoleType::ePST_RoleMale},
    {"Wren", 12, {7, 10, 13}, ePlayerRoleType::ePST_RoleFemale},
    {"Tamsin", 16, {1, 4, 16}, ePlayerRoleType::ePST_RoleFemale},
    {"Osric", 11, {13, 1, 7}, ePlayerRoleType::ePST_RoleMale},
    {"Hollis", 18, {10, 16, 4}, ePlayerRoleType::ePST_RoleMale},
}};

std::uint64_t LadderPlayerId(std::size_t which);
std::uint32_t LadderPlayerHead(std::size_t which);
std::uint32_t LadderPlayerRoleType(std::size_t which);

/// His pets, as he fights and as his card shows them.
List<Ref<MSG::MsgPetInfo>> LadderPlayerTeam(GameServer& server, std::size_t which);

/// The trainer card of the ladder player of that id; false when the id is nobody's on the ladders.
bool DescribeLadderPlayer(Session& session, std::uint64_t id, MSG::MsgProxyPlayerInfoRes& card);

}  // namespace wm::sandbox
