/*
 * Each walk a role reports may start a wild battle, its species drawn by weight from the pets of
 * that area.
 */
#include "protocol/world/walk.pb.h"
#include "sandbox/battle/battle.h"
#include "sandbox/battle/battle_state.h"
#include "sandbox/features/repel.h"
#include "sandbox/features/world.h"
#include "sandbox/server/tables.h"
#include "world/areas/area_config.h"

namespace wm::sandbox {
namespace {

constexpr float kEncounterChance = 0.5F;
constexpr int kLowestLevel = 2;
// The roll gives 0 to 2, so wild pets come at level 2, 3 or 4.
constexpr int kLevels = 3;

// Each species of the area that the role has reported, as many times as its weight.
List<std::uint32_t> LotsOfArea(Session& session) {
    const MSG::WalkReq& walk = LastWalk(session);
    List<std::uint32_t> lots;
    for (const auto& [id, row] : Table<PetAreaPetConfig>(session.Server(), "scene/petareapet").config) {
        if (row->SceneId == walk.sceneid && row->Area == walk.areaId) {
            // With weights 3 and 1 the list holds four lots, and the first species is drawn three
            // times in four.
            lots.Append(List<std::uint32_t>(row->Weight, row->PetId));
        }
    }
    return lots;
}

void MeetWildPet(Session& session) {
    BattleState& state = session.State<BattleState>();
    const List<std::uint32_t> lots = LotsOfArea(session);
    // The empty check guards the roll below, which would otherwise divide by zero.
    if (!lots.empty() && !IsInBattle(session) && !IsRepelled(session) && state.Chance(kEncounterChance)) {
        const std::uint32_t species = lots[state.Roll(lots.Count())];
        StartWildBattle(session, species, kLowestLevel + state.Roll(kLevels));
    }
}

WM_SANDBOX_HOOK(Walked, MeetWildPet);

}  // namespace
}  // namespace wm::sandbox
