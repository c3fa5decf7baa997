/*
 * Plays the meeting with a trainer from the step into its radar to the moment a battle may start.
 * A simulated walk position sets off one command request and closes the gate read by IsCanFight,
 * and the test then plays the server with Reply. A refusal, a plain answer, a finished talk or a
 * lost connection opens the gate again.
 */
#include "battle/fight_mgr.h"
#include "login/login_mgr.h"
#include "protocol/world/npc.pb.h"
#include "quests/talk/npc_talk_ui.h"
#include "sandbox/server/wire_log.h"
#include "support/game/npc_world.h"
#include "support/game/wire.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/fight/npc_fight_mgr.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_enums.h"
#include "world/npc/npc_object.h"

namespace wm {
namespace {

/// The village's trainer, who wants to fight a new role on sight. The sandbox's command replies are the
/// test's.
class TrainerInTheVillage : public test::NpcWorld {
protected:
    TrainerInTheVillage() {
        WaitForTownsfolk();
        // The empty handler takes the request without answering, so the gate stays closed until a
        // test calls Reply.
        server.Override(MSG_NPC_SELECT_COMMAND_REQ, [](sandbox::Session&, const Frame&) {});
    }

    // The tests use a param1 of 1 to let the battle in, 2 for a talk first and 0 for the eye-meet.
    // A non-zero errorCode makes it a refusal, as in Reply(1, 3).
    void Reply(std::uint32_t param1, std::uint32_t errorCode = 0) {
        MSG::MsgNpcSelectCommandRes reply;
        reply.npcId = Npc(kTrainer)->GetID();
        reply.commandType = static_cast<std::uint32_t>(eNpcCommandType::eNCT_Fight);
        reply.param1 = param1;
        reply.errorCode = errorCode;
        Receive(MSG_NPC_SELECT_COMMAND_RES, reply);
    }

    // Only the walk event is raised, with a point 1 unit from the trainer; StepOut does the same
    // at 20 units.
    void StepInto() { WalkMgr::Instance().OnWalkPostionAction(Npc(kTrainer)->GetPosition() + Vec3(1, 0, 0)); }
    void StepOut() { WalkMgr::Instance().OnWalkPostionAction(Npc(kTrainer)->GetPosition() + Vec3(20, 0, 0)); }
    int Sent() { return server.Wire().Count(MSG_NPC_SELECT_COMMAND_REQ); }

    NpcFightMgr& fights = NpcFightMgr::Instance();
};

TEST_F(TrainerInTheVillage, TheRadarTriggersOnceUntilThePlayerHasLeftIt) {
    ASSERT_TRUE(fights.IsNpcInFightState(Npc(kTrainer)->GetID()));
    StepInto();
    StepInto();
    Run();
    EXPECT_EQ(Sent(), 1);
    EXPECT_FALSE(fights.IsCanFight());

    // Refused: the attempt ends, and the trainer is no longer one that fights.
    Reply(1, 3);
    EXPECT_TRUE(fights.IsCanFight());
    EXPECT_FALSE(fights.IsNpcInFightState(Npc(kTrainer)->GetID()));
}

TEST_F(TrainerInTheVillage, AFightTalkHoldsTheBattleUntilItsLinesAreRead) {
    StepInto();
    Run();
    Reply(2);
    Run(1);
    EXPECT_TRUE(NpcTalkUI::Instance().IsVisible());
    EXPECT_FALSE(fights.IsCanFight());
    // The bound of three keeps a talk that does not close from hanging the test; the gate check
    // below then fails.
    for (int line = 0; line < 3 && NpcTalkUI::Instance().IsVisible(); ++line) {
        Tap("NpcTalkUI/NextButton");
        Run(2);
    }
    EXPECT_TRUE(fights.IsCanFight());
}

TEST_F(TrainerInTheVillage, ALostConnectionReleasesTheBattleGate) {
    StepInto();
    Run();
    ASSERT_FALSE(fights.IsCanFight());
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(fights.IsCanFight());
    EXPECT_FALSE(fights.GetNpcObject());
}

TEST_F(TrainerInTheVillage, AnAnswerAtOnceLetsTheBattleIn) {
    StepInto();
    Run();
    Reply(1);
    EXPECT_TRUE(fights.IsCanFight());
    StepOut();
    EXPECT_EQ(fights.GetNpcObject(), Npc(kTrainer)) << "still the NPC being fought";
}

// The eye-meet turns the trainer as any talk does: one whose row keeps it from turning stays as it stood.
TEST_F(TrainerInTheVillage, ATrainerThatDoesNotTurnToTalkKeepsItsFacingAtTheEyeMeet) {
    const Ref<NpcObject> trainer = Npc(kTrainer);
    trainer->GetNpcConfig()->IsTalkRotation = false;
    // Read before the step, so that a turn at any later point shows up as a difference.
    const Quat facing = trainer->GetRotation();
    StepInto();
    Run();
    Reply(0);
    Run(1);
    EXPECT_EQ(trainer->GetRotation(), facing);
}

}  // namespace
}  // namespace wm
