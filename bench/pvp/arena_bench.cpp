#include <benchmark/benchmark.h>

#include "battle/fight_mgr.h"
#include "bench/support/growth.h"
#include "engine/base/log.h"
#include "engine/io/asset_bundle.h"
#include "pets/pet_mgr.h"
#include "protocol/battle/arena.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "sandbox/features/pets.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"

namespace wm {
namespace {

constexpr int kBattles = 100;
// The warm-up meets each offer of the rivals twice.
constexpr int kWarmUpBattles = 30;
constexpr char kSkill[] = "FightUI/SkillContainer/Skill2";
constexpr char kLeaveResult[] = "FightResultUI/NextButton";
// The wins bring the player levels too.
constexpr char kLevelUp[] = "PlayerChangeLvUI/BlurButton";
// Any row's challenge: a beaten rival's row has none.
constexpr char kOpenRival[] = "ArenaNewUI/FightScrollView/Grid/PlayerWidget/FightButton";
// Enough for a refresh of the rivals, at 20, once every three bouts.
constexpr int kDiamonds = 1000;

int BeatenRivals() {
    return ArenaMgr::Instance()
        .GetAllFightPlayer()
        .Values()
        .FindAll([](const Ref<MSG::MsgArenaFightPlayerItem>& rival) { return rival->isDeafeated; })
        .Count();
}

bool AllRivalsBeaten() {
    return BeatenRivals() == ArenaMgr::Instance().GetAllFightPlayer().Count();
}

/// Challenges from the arena window, each won in a round for each of the rival's pets, and back to the arena
/// after each. A beaten rival cannot be fought again, so the rivals are refreshed once all are beaten.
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
        Gm(std::string("adddiamond ") + std::to_string(kDiamonds));
        Settle();
        OpenArena();
    }

    void Fight(int count) {
        for (int battle = 0; battle < count; ++battle) {
            WinChallenge();
        }
        // A bout decodes its rival's models unless the idle models' rules kept them, so which rivals' models
        // are held when a run of bouts ends depends on the last few bouts and the clock. They are let go, as
        // a scene change does, so that the growth is what the bouts leave.
        Assets::ReleaseAllUnused();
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
        if (AllRivalsBeaten()) {
            ArenaMgr::Instance().RefreshPlayerListReq(true);
        }
        WaitUntil("a rival to challenge", [this] { return CanTap(kOpenRival); });
        const int beaten = BeatenRivals();
        Server().WithSession([](sandbox::Session& session) { sandbox::HealTeam(session); });
        Tap(kOpenRival);
        WaitUntil("the result", [this] {
            if (CanTap(kSkill)) {
                Tap(kSkill);
            }
            return IsShown(kLeaveResult);
        });
        WaitUntil("the arena", [this, beaten] {
            if (CanTap(kLeaveResult)) {
                Tap(kLeaveResult);
            } else if (CanTap(kLevelUp)) {
                Tap(kLevelUp);
            }
            return !FightMgr::Instance().IsInFight() && IsShown("ArenaNewUI") && BeatenRivals() == beaten + 1;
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
