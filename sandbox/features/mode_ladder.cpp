/*
 * Ranks a mode's scripted players and roles in one list, built afresh on each call, from which the
 * two place functions read a position. Scripted players go in first and roles follow by id,
 * because the final sort by points keeps that order between equals.
 */
#include "sandbox/features/mode_ladder.h"

#include "sandbox/features/grades.h"
#include "sandbox/roles/role_store.h"

namespace wm::sandbox {

List<LadderStanding> ModeLadder(GameServer& server, std::uint32_t league,
                                std::span<const std::uint32_t> scriptedPoints, Role& role) {
    List<LadderStanding> ladder;
    for (std::size_t which = 0; which < scriptedPoints.size(); ++which) {
        ladder.push_back({nullptr, which, scriptedPoints[which]});
    }
    List<Ref<Role>> roles = RoleStore::Of(server).All().FindAll([&](const Ref<Role>& other) {
        return other->id == role.id || HasReachedMode(server, *other, league);
    });
    roles.Sort([](const Ref<Role>& lhs, const Ref<Role>& rhs) { return lhs->id < rhs->id; });
    for (const Ref<Role>& other : roles) {
        ladder.push_back({other, 0, RoleGradePoints(*other, league)});
    }
    // Stable, so the order above decides between equal points.
    ladder.Sort([](const LadderStanding& lhs, const LadderStanding& rhs) { return lhs.points > rhs.points; });
    return ladder;
}

// A missing role gives index -1 and so place 0.
std::uint32_t RolePlace(const List<LadderStanding>& ladder, std::uint64_t roleId) {
    const int index = ladder.FindIndex(
        [&](const LadderStanding& standing) { return standing.role && standing.role->id == roleId; });
    return static_cast<std::uint32_t>(index + 1);
}

std::uint32_t ScriptedPlace(const List<LadderStanding>& ladder, std::size_t which) {
    // The test for no role is needed because role rows carry `scripted` 0 and would otherwise
    // match the first scripted player.
    const int index = ladder.FindIndex(
        [&](const LadderStanding& standing) { return !standing.role && standing.scripted == which; });
    return static_cast<std::uint32_t>(index + 1);
}

}  // namespace wm::sandbox
