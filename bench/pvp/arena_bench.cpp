#include <benchmark/benchmark.h>

#include "battle/fight_mgr.h"
#include "bench/support/growth.h"
#include "engine/base/log.h"
#include "pets/pet_mgr.h"
#include "sandbox/features/pets.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"

namespace wm {
namespace {

constexpr int kBattles = 100;
constexpr int kWarmUpBattles = 10;
constexpr char kSkill[] = "FightUI/SkillContainer/Skill2";
constexpr char kLeaveResult[] = "FightResultUI/NextButton";
// The wins bring the player levels too.
constexpr char kLevelUp[] = "PlayerChangeLvUI/BlurButton";
constexpr char kFirstRival[] = "ArenaNewUI/FightScrollView/Grid/PlayerWidget/FightButton";

/// Challenges from the arena window, each won in a round for each of the rival's pets, and back to the arena
/// after each.
class ArenaRun : public test::Journey {
public:
    ArenaRun() {
        Log::SetPrintedLevel(LogLevel::Error);
        EnterWorld();
        ReachLevel(20);
        WaitFor("FuncOpenUI");
        Tap("FuncOpenUI/BgContainer/BlurButton");
        // A pet that wins in one round and gains no more levels goes first.
        Gm("addpet 5 100");
        PetMgr::Instance().MovePetToBag(1);
        Gm(std::string("arenainvites ") + std::to_string(kBattles + kWarmUpBattles + 1));
        Settle();
        OpenArena();
    }

    void Fight(int count) {
        for (int battle = 0; battle < count; ++battle) {
            WinChallenge();
        }
        Server().Wire().Clear();
    }

private:
    void OpenArena() {
        WaitFor("MainIconUI/LeagueButton");
        Tap("MainIconUI/LeagueButton");
        WaitFor("LeagueEnterUI");
        Tap("LeagueEnterUI/ArenaLeagueButton");
        WaitFor("ArenaNewUI");
        Tap("ArenaNewUI/ChangePetTeamButton");
        WaitFor("CommonFormationUI");
        Tap(Find("CommonFormationUI/LeftContainer/PetScrollView/WrapContent")->Child(0));
        Settle();
        Tap("CommonFormationUI/RightContainer/AffirmButton");
        WaitUntilGone("CommonFormationUI");
    }

    void WinChallenge() {
        Server().WithSession([](sandbox::Session& session) { sandbox::HealTeam(session); });
        Tap(kFirstRival);
        WaitUntil("the result", [this] {
            if (CanTap(kSkill)) {
                Tap(kSkill);
            }
            return IsShown(kLeaveResult);
        });
        WaitUntil("the arena", [this] {
            if (CanTap(kLeaveResult)) {
                Tap(kLeaveResult);
            } else if (CanTap(kLevelUp)) {
                Tap(kLevelUp);
            }
            return !FightMgr::Instance().IsInFight() && CanTap(kFirstRival);
        });
    }

    void TestBody() override {}
};

void HundredArenaBattles(benchmark::State& state) {
    ArenaRun arena;
    bench::MeasureGrowth(state, [&](int count) { arena.Fight(count); }, kWarmUpBattles, kBattles);
}
BENCHMARK(HundredArenaBattles)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace wm
