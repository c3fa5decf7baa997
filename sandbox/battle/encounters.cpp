#include "protocol/world/walk.pb.h"
#include "sandbox/battle/battle.h"
#include "sandbox/battle/battle_state.h"
#include "sandbox/features/world.h"

namespace wm::sandbox {
namespace {

constexpr float kEncounterChance = 0.5F;
constexpr std::array<std::uint32_t, 5> kWildSpecies = {4, 7, 10, 13, 16};
constexpr int kLowestLevel = 2;
constexpr int kLevels = 3;

void MeetWildPet(Session& session) {
    BattleState& state = session.State<BattleState>();
    if (LastWalk(session).areaId != 0 && !IsInBattle(session) && state.Chance(kEncounterChance)) {
        const std::uint32_t species = kWildSpecies.at(state.Roll(kWildSpecies.size()));
        StartWildBattle(session, species, kLowestLevel + state.Roll(kLevels));
    }
}

WM_SANDBOX_HOOK(Walked, MeetWildPet);

}  // namespace
}  // namespace wm::sandbox
