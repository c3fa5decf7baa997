#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/avatar.pb.h"
#include "sandbox/features/ladder_players.h"
#include "sandbox/features/pets.h"
#include "sandbox/roles/role.h"

// A graded mode's ladder: its scripted players at their points and every role who has reached the mode at
// his own. The mode's window, its rank list and every trainer card take their places from it, so two roles
// of one score still stand on two places.
namespace wm::sandbox {

class GameServer;

struct LadderStanding {
    /// None for the scripted player `scripted`.
    Ref<Role> role;
    std::size_t scripted = 0;
    std::uint32_t points = 0;
};

/// Most points first; at equal points a scripted player stands above a role, and an older role above a newer
/// one. `role` stands on it even before he has reached the mode, so that he sees where he would stand.
List<LadderStanding> ModeLadder(GameServer& server, std::uint32_t league,
                                std::span<const std::uint32_t> scriptedPoints, Role& role);

/// From 1; 0 for one who is not on the ladder.
std::uint32_t RolePlace(const List<LadderStanding>& ladder, std::uint64_t roleId);
std::uint32_t ScriptedPlace(const List<LadderStanding>& ladder, std::size_t which);

/// Gives a rank row of a role what the podium shows of him: his head, his clothes and the pet that leads his
/// travelling team, as on his card. `Row` is any rank row with `headImage`, `roleType`, `avatarInfo` and
/// `petInfo`.
template <class Row>
void DressRoleRow(Role& role, Row& row) {
    row.headImage = role.headImage;
    row.roleType = static_cast<std::uint32_t>(role.sex);
    row.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>(role.avatar);
    const List<Ref<MSG::MsgPetInfo>> team = TeamOf(role);
    if (!team.empty()) {
        row.petInfo = team.front();
    }
}

/// Gives a rank row who stands on the ladder, a role or a scripted player, and what the podium shows of him.
/// `Row` is a rank row as the two dressings take it, with `userId`, `name` and `lv`.
template <class Row>
void FillStandingRow(GameServer& server, const LadderStanding& standing, Row& row) {
    if (standing.role) {
        row.userId = standing.role->id;
        row.name = standing.role->name;
        row.lv = standing.role->level;
        DressRoleRow(*standing.role, row);
        return;
    }
    const LadderPlayer& player = kLadderPlayers[standing.scripted];
    row.userId = LadderPlayerId(standing.scripted);
    row.name = player.name;
    row.lv = player.level;
    DressLadderRow(server, row, standing.scripted);
}

}  // namespace wm::sandbox
