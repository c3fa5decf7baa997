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

constexpr int kBattles = 200;
constexpr int kWarmUpBattles = 20;
constexpr char kSkill[] = "FightUI/SkillContainer/Skill2";
constexpr char kLeaveResult[] = "FightResultUI/NextButton";
constexpr char kStick[] = "WalkJoystick";
constexpr int kTopLevel = 100;

/// Long enough for the sandbox's strollers to appear.
constexpr float kStaySeconds = 8;

class Arena : public test::Journey {
public:
    Arena() {
        Log::SetPrintedLevel(LogLevel::Error);
        EnterWorld();
        // A pet that wins in one round and gains no more levels goes first.
        Gm("addpet 5 100");
        PetMgr::Instance().MovePetToBag(1);
        // The role gains no more levels either: each level that opens a function puts its icon on the HUD,
        // which would count as the battles' growth.
        ReachLevel(kTopLevel);
        WaitUntilSteadyOnScreen(kStick);
        Settle();
    }

    void Fight(int count) {
        for (int battle = 0; battle < count; ++battle) {
            WinBattle();
        }
        RunFor(kStaySeconds);
        Server().Wire().Clear();
    }

private:
    void WinBattle() {
        Server().WithSession([](sandbox::Session& session) { sandbox::HealTeam(session); });
        Gm("fight 1 2");
        WaitFor(kSkill);
        Tap(kSkill);
        WaitFor(kLeaveResult);
        WaitUntil("the world", [this] {
            if (CanTap(kLeaveResult)) {
                Tap(kLeaveResult);
            }
            return !FightMgr::Instance().IsInFight();
        });
        WaitUntilGone("LoadingUI");
    }

    void TestBody() override {}
};

void TwoHundredBattles(benchmark::State& state) {
    Arena arena;
    bench::MeasureGrowth(state, [&](int count) { arena.Fight(count); }, kWarmUpBattles, kBattles);
}
BENCHMARK(TwoHundredBattles)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace wm
