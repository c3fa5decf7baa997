#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "sandbox/features/pet_rules.h"
#include "world/model/stylish_type.h"
#include "world/player_role_type.h"

namespace MSG {
struct MsgPetInfo;
struct MsgPlayerAvatarInfo;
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
    /// One piece a slot, in the slots' order; 0 leaves the slot bare.
    std::array<std::uint32_t, kStylishTypes.size()> outfit;
};

inline constexpr auto kMale = ePlayerRoleType::ePST_RoleMale;
inline constexpr auto kFemale = ePlayerRoleType::ePST_RoleFemale;
inline constexpr std::array<LadderPlayer, 5> kLadderPlayers = {{
    {"Bramble", 14, {4, 7, 1}, kMale, {4, 3, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
    {"Wren", 12, {7, 10, 13}, kFemale, {3, 2, 2, 1, 0, 2, 2, 0, 2, 2, 1}},
    {"Tamsin", 16, {1, 4, 16}, kFemale, {5, 0, 1, 3, 2, 3, 1, 1, 3, 0, 3}},
    {"Osric", 11, {13, 1, 7}, kMale, {2, 23, 3, 3, 3, 3, 2, 2, 2, 0, 0}},
    {"Hollis", 18, {10, 16, 4}, kMale, {4, 2, 2, 2, 2, 2, 3, 1, 1, 0, 0}},
}};

std::uint64_t LadderPlayerId(std::size_t which);
std::uint32_t LadderPlayerHead(std::size_t which);

/// What he wears, on the podiums and on his card.
Ref<MSG::MsgPlayerAvatarInfo> LadderPlayerOutfit(std::size_t which);

/// The id of his pet in that place of his team.
std::uint64_t LadderPetId(std::size_t which, std::size_t place);

/// His pets, as he fights and as his card shows them: the same pets each time.
List<Ref<MSG::MsgPetInfo>> LadderPlayerTeam(GameServer& server, std::size_t which);

/// Gives a rank row of the ladder player what the podium shows of him: his head, his clothes and his first
/// pet. `Row` is any rank row with `headImage`, `roleType`, `avatarInfo`, `petInfo` and `lv`.
template <class Row>
void DressLadderRow(GameServer& server, Row& row, std::size_t which) {
    row.headImage = LadderPlayerHead(which);
    row.roleType = static_cast<std::uint32_t>(kLadderPlayers[which].sex);
    row.avatarInfo = LadderPlayerOutfit(which);
    row.petInfo = MakeSteadyPet(server, LadderPetId(which, 0), kLadderPlayers[which].species.front(), row.lv);
}

/// The trainer card of the ladder player of that id; false when the id is nobody's on the ladders.
bool DescribeLadderPlayer(Session& session, std::uint64_t id, MSG::MsgProxyPlayerInfoRes& card);

}  // namespace wm::sandbox
