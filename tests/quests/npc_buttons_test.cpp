/*
 * Presses the service buttons that stand under an NPC's last line and checks what follows in the
 * talk window, the fight gate and the messages sent. Each test reads up to the buttons first,
 * since they do not show before the last line. A rest hides the window and bars battles until the
 * server has replied and a wait is over; some tests replace the server's command handler to refuse
 * or lose that reply.
 */
#include "battle/fight_mgr.h"
#include "engine/gui/label.h"
#include "net/protocol_tools.h"
#include "protocol/world/npc.pb.h"
#include "quests/talk/npc_talk_mgr.h"
#include "quests/talk/npc_talk_ui.h"
#include "support/game/npc_world.h"
#include "support/game/wire.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/npc_enums.h"
#include "world/npc/npc_object.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

class NpcButtons : public test::NpcWorld {
protected:
    static constexpr float kReadSeconds = 2;

    NpcButtons() { WaitForTownsfolk(); }

    /// Talks until the service buttons stand.
    void ReadUpTo(std::uint32_t cfgId, int lines) {
        // The talk itself brings up the first line, so an NPC with 3 lines needs only 2 presses to
        // reach the buttons. The pause after each step lets the line be typed out.
        NpcTalkMgr::Instance().TalkToNpc(Npc(cfgId), true);
        Run(kReadSeconds);
        for (int line = 1; line < lines; ++line) {
            Tap("NpcTalkUI/NextButton");
            Run(kReadSeconds);
        }
    }

    std::string Shown() { return Get<Label>("NpcTalkUI/Container/InfoLabel")->Text(); }

    /// Answers every NPC command with this error code.
    void AnswerCommands(std::uint32_t errorCode) {
        server.Override(MSG_NPC_SELECT_COMMAND_REQ,
                        [errorCode](sandbox::Session& session, const Frame& frame) {
                            const auto request = ProtocolTools::ParseFrom<MSG::MsgNpcSelectCommandReq>(frame);
                            MSG::MsgNpcSelectCommandRes reply;
                            // The NPC and the command are echoed from the request, so the same
                            // handler can answer whichever NPC's button is pressed.
                            reply.npcId = request->npcId;
                            reply.commandType = request->commandType;
                            reply.errorCode = errorCode;
                            session.Send(MSG_NPC_SELECT_COMMAND_RES, reply);
                        });
    }
};

TEST_F(NpcButtons, TheRestButtonHidesTheTalkAndAfterAWaitSaysTheNpcsOwnLines) {
    struct Case {
        std::uint32_t npc;
        int lines;
        const char* said;
    };
    for (const Case c : {Case{kElder, 3, "A cup of tea"}, Case{kNurse, 2, "There we are"}}) {
        ReadUpTo(c.npc, c.lines);
        EXPECT_EQ(Get<Label>("NpcTalkUI/ButtonContainer/Button1/Label")->Text(), "Rest my team");
        Tap("NpcTalkUI/ButtonContainer/Button1");
        // This is long enough for the window to hide but too short for the rest to end; the NPC's
        // own lines come within the 2 seconds that follow.
        Run(0.2F);
        EXPECT_FALSE(NpcTalkUI::Instance().IsVisible());
        EXPECT_FALSE(FightMgr::Instance().IsCheckCanFight()) << "the heal is not over";
        Run(kReadSeconds);
        EXPECT_TRUE(Shown().starts_with(c.said)) << Shown();
        NpcTalkUI::Instance().finishedHandler();
        // A window that is still closing cannot be queued to open again.
        Run(kReadSeconds);
    }
}

TEST_F(NpcButtons, ARefusedRestEndsAtOnceWithNoLines) {
    AnswerCommands(3);
    ReadUpTo(kNurse, 2);
    Tap("NpcTalkUI/ButtonContainer/Button1");
    Run(kReadSeconds);
    EXPECT_FALSE(NpcTalkUI::Instance().IsVisible());
    EXPECT_EQ(NpcTalkUI::Instance().QueuedTalks(), 0);
    EXPECT_TRUE(FightMgr::Instance().IsCheckCanFight());
}

// Nothing times the rest out: without its reply the button waits on, and so does the fight gate.
TEST_F(NpcButtons, ARestWhoseReplyIsLostWaitsForItAndKeepsBattlesOut) {
    // The empty handler takes the request and sends nothing back.
    server.Override(MSG_NPC_SELECT_COMMAND_REQ, [](sandbox::Session&, const Frame&) {});
    ReadUpTo(kNurse, 2);
    Tap("NpcTalkUI/ButtonContainer/Button1");
    Run(UILogicToolMgr::MAX_BUTTON_DISABLED_TIME * 3);
    EXPECT_FALSE(FightMgr::Instance().IsCheckCanFight());
    EXPECT_FALSE(NpcTalkUI::Instance().IsVisible()) << "no rest is claimed";
}

TEST_F(NpcButtons, ARestThatIsStillWaitingWhenALaterTalkBeginsStillSaysItsLines) {
    ReadUpTo(kNurse, 2);
    Tap("NpcTalkUI/ButtonContainer/Button1");
    Run(0.2F);
    NpcTalkMgr::Instance().TalkToNpc(Npc(kShopkeeper), true);
    // The nurse's lines arrive at a moment the test does not fix, so it polls, letting the server
    // settle on each try, until they replace whatever the shopkeeper's talk shows.
    EXPECT_TRUE(RunUntil([this] {
        test::Settle(server);
        return Shown().starts_with("There we are");
    }));
    EXPECT_EQ(NpcTalkUI::Instance().GetTalkingNpc(), Npc(kNurse));
}

TEST_F(NpcButtons, TheFerryRowsThePlayerOverAndTakesItsLabelFromTheTable) {
    ReadUpTo(kFerryman, 2);
    EXPECT_EQ(Get<Label>("NpcTalkUI/ButtonContainer/Button13/Label")->Text(), "Row to the meadow");
    Tap("NpcTalkUI/ButtonContainer/Button13");
    Run(1);
    EXPECT_FALSE(NpcTalkUI::Instance().IsVisible());
    EXPECT_EQ(server.Wire().Last<MSG::MsgNpcSelectCommandReq>(MSG_NPC_SELECT_COMMAND_REQ)->commandType,
              static_cast<std::uint32_t>(eNpcCommandType::eNCT_Convey));
    EXPECT_TRUE(RunUntil([this] {
        test::Settle(server);
        // A null NPC keeps the wait going, so the test passes only once the new scene is set and
        // its NPC is present.
        return WalkMgr::Instance().GetSceneConfig()->ID == 2 && Npc(100101);
    })) << "in the meadow, with its townsfolk";
}

}  // namespace
}  // namespace wm
