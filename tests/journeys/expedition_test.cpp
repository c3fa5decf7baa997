#include "protocol/battle/fight_begin.pb.h"
#include "protocol/battle/fight_pet.pb.h"
#include "protocol/world/expedition.pb.h"
#include "pvp/expedition/expedition_mgr.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr char kMain[] = "TrainChallengeUI/MainContainer/";
constexpr char kPets[] = "TrainChallengeUI/EmbattleContainer/LeftContainer/NewScrollView/Grid";

std::string Main(std::string_view path) {
    return kMain + std::string(path);
}

std::uint32_t PassLevel() {
    return ExpeditionMgr::Instance().GetPassLevel();
}

class ExpeditionJourney : public Journey {
protected:
    void TapAwayFunctionNotice() {
        if (IsShown("FuncOpenUI")) {
            Tap("FuncOpenUI/BgContainer/BlurButton");
            WaitUntilGone("FuncOpenUI");
        }
    }

    void FightAndComeBack() {
        FightUntilTheResult();
        TapThroughBattleResult();
        WaitFor(Main("LeftContainer/BeginButton"));
        // The fight's experience may bring the role a level, which shows over the window.
        RunFor(1);
        if (IsShown("PlayerChangeLvUI")) {
            Tap("PlayerChangeLvUI/BlurButton");
            WaitUntilGone("PlayerChangeLvUI");
        }
        Settle();
    }

    /// The hit points that the run keeps for a pet of its team.
    static std::uint32_t KeptHp(std::uint64_t petId) {
        for (const Ref<MSG::MsgExpeditionPetData>& pet :
             ExpeditionMgr::Instance().GetExpeditionPetData()->petData) {
            if (pet->petId == petId) {
                return pet->curHp;
            }
        }
        return 0;
    }
};

TEST_F(ExpeditionJourney, Expedition) {
    EnterWorld();
    // Forms that do not evolve by themselves, so that the layers' experience brings no evolution show.
    for (const char* command : {"addpet 8 30", "addpet 2 30", "addpet 10 30", "addpet 13 30", "addpet 16 30",
                                "addpet 20 30", "addpet 23 30"}) {
        Gm(command);
    }
    Gm("openfunc 33");
    WaitFor("FuncOpenUI");
    TapAwayFunctionNotice();
    Gm("openfunc 51");
    RunFor(1);
    TapAwayFunctionNotice();
    ShootEveryAction();

    // The challenge menu's expedition door, which the script library opens.
    Tap("MainIconUI/RightBottomContainer/RightPanel/Container/FightButton");
    WaitFor("ChallengeEnterUI/NewScrollView/51");
    Tap("ChallengeEnterUI/NewScrollView/51");
    WaitFor(Main("RightContainer/NewScrollView/Grid/01"));
    WaitForText("Resets today: 3/3");
    Tap(Main("LeftContainer/PatternContainer/HardButton"));
    WaitForText("Beat the run on Normal first.");
    Tap(Main("LeftContainer/PatternContainer/EasyButton"));
    Settle();

    // Six pets for the team; the seventh goes to the backups.
    Tap(Main("LeftContainer/EmbattleButton"));
    WaitFor("TrainChallengeUI/EmbattleContainer");
    for (int index = 0; index < 7; ++index) {
        Tap(Find(kPets)->Child(index));
        Settle();
    }
    WaitForText("1/6");
    Tap("TrainChallengeUI/EmbattleContainer/RightContainer/AffirmButton");
    FightAndComeBack();
    EXPECT_EQ(PassLevel(), 1U);
    EXPECT_TRUE(IsShown(Main("LeftContainer/FigureContainer/Num1/LightSprite")));
    EXPECT_TRUE(IsShown(Main("RightContainer/NewScrollView/Grid/01/ResultWinSprite")));
    WaitForText("Continue");

    // The next fight starts from the wounds that the last one left.
    Tap(Main("LeftContainer/BeginButton"));
    WaitUntil("the second battle", [this] { return Server().Wire().Count(MSG_FIGHT_BEGIN) == 2; });
    const Ref<MSG::FightBegin> second = Server().Wire().Last<MSG::FightBegin>(MSG_FIGHT_BEGIN);
    const Ref<MSG::FightPet> lead = second->fightPets.front();
    EXPECT_EQ(lead->hp, KeptHp(lead->petObjId));
    FightAndComeBack();
    EXPECT_EQ(PassLevel(), 2U);
    EXPECT_TRUE(IsShown(Main("LeftContainer/FigureContainer/Num2/LightSprite")));

    // Deep enough yet for no sweep: that takes layer 4 once.
    Tap(Main("LeftContainer/SweepButton"));
    WaitForText("Reach layer 4 once to unlock the sweep.");
    EXPECT_EQ(Server().Wire().Count(MSG_EXPEDITION_SWEEP_REQ), 0);

    Tap(Main("RightContainer/TopContainer/ResetButton"));
    WaitFor("MessageBoxUI");
    Tap("MessageBoxUI/YesButton");
    WaitUntil("the reset", [] { return PassLevel() == 0; });
    WaitForText("Resets today: 2/3");
    WaitForText("Start");
    EXPECT_FALSE(IsShown(Main("LeftContainer/FigureContainer/Num1/LightSprite")));
}

}  // namespace
}  // namespace wm
