#include "items/currency/currency_mgr.h"
#include "protocol/world/map.pb.h"
#include "protocol/world/npc_fight.pb.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/wire_log.h"
#include "support/game/road_journey.h"

namespace wm {
namespace {

constexpr char kPanel[] = "WorldNpcNewUI/RightContainer/DownContainer/";
constexpr char kTop[] = "WorldNpcNewUI/RightContainer/TopContainer/";

class NpcChallengeJourney : public test::RoadJourney {
protected:
    int Sent(MsgTypes type) { return Server().Wire().Count(type); }

    /// Taps away what a fight or a sweep brings: a level, a function it opens, a skill learnt, the trainer's
    /// word after the fight.
    void DismissPopUps() {
        RunFor(1);
        WaitUntil("the pop-ups gone", [this] {
            for (const char* next : {"SystemTipsUI/Container/NextButton", "PlayerChangeLvUI/BlurButton",
                                     "FuncOpenUI/BgContainer/BlurButton", "NpcTalkUI/NextButton"}) {
                if (IsShown(next)) {
                    Tap(next);
                    RunFor(0.5F);
                    return false;
                }
            }
            return true;
        });
    }

    void CloseSweepResult() {
        // The results count up first, ten of them for longer; the close button waits for them.
        RunFor(4);
        WaitUntil("the sweep results to close", [this] {
            // The sweep's experience may bring a level, which shows first.
            if (IsShown("PlayerChangeLvUI")) {
                Tap("PlayerChangeLvUI/BlurButton");
                RunFor(0.5F);
                return false;
            }
            Tap("SweepGainApproachUI/BgContainer/CloseButton");
            RunFor(0.5F);
            return !IsShown("SweepGainApproachUI");
        });
        DismissPopUps();
    }

    /// Wins the challenge of the selected trainer and comes back to the window.
    void ChallengeAndWin(std::string_view trainer) {
        Tap(std::string(kPanel) + "ChallengeButton");
        WaitFor("FightUI/SkillContainer/Skill2");
        Gm("endfight 1");
        LeaveBattle();
        WaitFor("WorldNpcNewUI/LeftContainer/NewScrollView/Table");
        WaitForText(trainer);
        DismissPopUps();
    }

    std::string FightsLeft() { return TextOf(std::string(kTop) + "RresidueLabel/RresidueNumLabel"); }
};

TEST_F(NpcChallengeJourney, NpcChallenge) {
    EnterWorld();
    Server().WithSession([](sandbox::Session& session) {
        // Kestrel beaten with three stars, so that it can be swept.
        sandbox::RunGmCommand(session, "npcfight 100007 1 3");
        sandbox::RunGmCommand(session, "setcurrency 2 100");
        sandbox::RunGmCommand(session, "setpower 200");
    });
    OpenTrainersDoor();
    WaitForText("3/3");
    Shot("npc_challenge_map");

    // A challenge won, and back at the same trainer.
    Tap(std::string(kPanel) + "ChallengeButton");
    WaitFor("FightUI/SkillContainer/Skill2");
    Gm("endfight 1");
    LeaveBattle();
    WaitFor("WorldNpcNewUI/LeftContainer/NewScrollView/Table");
    WaitForText("Kestrel");
    Shot("npc_challenge_back_at_the_trainer");
    // The trainer has its word after the fight, and a skill learnt its tip.
    WaitUntil("the trainer's word", [this] {
        if (IsShown("SystemTipsUI/Container/NextButton")) {
            TapThroughTips();
        } else if (IsShown("NpcTalkUI/NextButton")) {
            Tap("NpcTalkUI/NextButton");
            RunFor(0.5F);
        }
        return !IsShown("NpcTalkUI/NextButton");
    });

    Tap(std::string(kPanel) + "AutoButton");
    WaitUntil("one sweep", [this] { return Sent(MSG_NPC_AUTOFIGHT_RES) == 1; });
    RunFor(1);
    Shot("npc_challenge_swept_once");
    CloseSweepResult();
    Tap("WorldNpcNewUI/TopContainer/RwdButton3");
    WaitUntil("the star box", [this] { return Sent(MSG_MAP_NPCSTAR_GETREWARD_RES) == 1; });
    RunFor(1);
    Shot("npc_challenge_star_box");
    Tap("RewardUI/BlurButton");
    WaitUntilGone("RewardUI");
    Tap(std::string(kPanel) + "AutoTenButton");
    WaitUntil("ten sweeps", [this] { return Sent(MSG_NPC_AUTOFIGHT_RES) == 2; });
    RunFor(1);
    Shot("npc_challenge_swept_ten");
    CloseSweepResult();

    // The elite tab: an elite trainer's three fights of the day, used up by a win and a ten-sweep.
    Tap("WorldNpcNewUI/LContainer/TopContainer/RButton");
    WaitForText("Kestrel the Bold");
    WaitUntil("the elite count", [this] { return FightsLeft() == "3/3"; });
    Shot("npc_challenge_elite_tab");
    ChallengeAndWin("Kestrel the Bold");
    WaitUntil("one elite fight used", [this] { return FightsLeft() == "2/3"; });
    Shot("npc_challenge_elite_won");
    Tap(std::string(kPanel) + "AutoTenButton");
    WaitUntil("the day's elite sweeps", [this] { return Sent(MSG_NPC_AUTOFIGHT_RES) == 3; });
    CloseSweepResult();
    WaitFor(std::string(kPanel) + "ResetButton");
    EXPECT_EQ(FightsLeft(), "0/3");
    Shot("npc_challenge_elite_used_up");

    // A fight bought: the box names the price, the diamonds go, and the count follows the server.
    const std::uint64_t diamonds = CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond);
    Tap(std::string(kPanel) + "ResetButton");
    WaitForText("Buy one more fight for 20 diamonds?");
    Shot("npc_challenge_buy_box");
    TapText("OK");
    WaitUntil("the bought fight", [this] { return FightsLeft() == "1/3"; });
    EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), diamonds - 20);
    Shot("npc_challenge_fight_bought");
    ChallengeAndWin("Kestrel the Bold");
    WaitUntil("the bought fight used", [this] { return FightsLeft() == "0/3"; });
    Shot("npc_challenge_elite_fought_again");
}

}  // namespace
}  // namespace wm
