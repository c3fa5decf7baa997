/*
 * Drives the client's fight code against a sandbox server and judges each battle by the messages
 * on the wire. A test starts a battle on the server side, gives commands through the client, and
 * reads the server's answers back. With no shows playing, the tests themselves send the notice
 * that a round's show is over, and that notice lets the next round begin. The fixture's helpers
 * settle the server around each stretch of game time, so counts and last messages can be read as
 * soon as they return.
 */
#include "battle/fight_mgr.h"
#include "battle/fight_send_command_tool.h"
#include "battle/modules/fight_auto_room_module.h"
#include "battle/objects/fight_object_room_module.h"
#include "battle/room/fight_room.h"
#include "net/net_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/battle/command_result.pb.h"
#include "protocol/battle/fight_finished.pb.h"
#include "protocol/battle/fight_round.pb.h"
#include "sandbox/battle/battle.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/npc_fights.h"
#include "sandbox/features/pets.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/battle_test.h"
#include "support/game/own_sandbox.h"
#include "support/game/wire.h"

namespace wm {
namespace {

using enum ePlayerFightResult;

constexpr std::uint32_t kSureBall = 100003;
constexpr std::uint32_t kTonic = 100100;

/// The client, without scripts and so without shows, against the sandbox. The team has two pets.
class WildBattle : public test::BattleTest, protected test::OwnSandbox {
protected:
    // The stock is one ball and one tonic, so tests can tell a refused use from a spent item. The
    // added pet makes a team of two, which the switching and fainting tests rely on.
    WildBattle() {
        net.Init();
        test::EnterWorldAtGate(server, [](sandbox::Session& session) {
            sandbox::RunGmCommand(session, "addpet 7 5");
            sandbox::GiveItem(session, kSureBall, 1);
            sandbox::GiveItem(session, kTonic, 1);
        });
        Run(1);
    }

    // Settles before the time passes so that what the test just sent is dealt with, and again
    // afterwards so that what the client sent meanwhile is on the wire.
    void Run(float seconds) {
        test::Settle(server);
        RunFor(seconds);
        test::Settle(server);
    }

    // Three seconds outlast the entrance, which takes at least 2.6, so on return the client can
    // take a command.
    void Begin(const char* command) {
        server.WithSession([&](sandbox::Session& session) { sandbox::RunGmCommand(session, command); });
        Run(3);
    }

    /// Gives the player's own result of the round.
    Ref<MSG::FightCommandResult> EndShow() {
        // Needs a round result on the wire already, so a command must have gone out first, by hand
        // or by auto fight. The result is read before the notice is sent, because the notice moves
        // the battle on.
        test::Settle(server);
        const auto results = server.Wire().Last<MSG::FightCommandResultSync>(MSG_FIGHT_COMMAND_RESULT_SYNC);
        net.SendMsg(MSG_FIGHT_COMMAND_PERFORMANCE_FINISHED, MSG::FightCommandPerformanceFinishReq());
        Run(0.2F);
        return results->commendResults.Find([](const auto& result) { return result->campType == 1; });
    }

    // Call this once the finish message has arrived, since its fields are read without a check.
    // The extra second lets the client leave the battle first.
    ePlayerFightResult Outcome() {
        Run(1);
        EXPECT_FALSE(fight.IsInFight());
        return static_cast<ePlayerFightResult>(
            server.Wire().Last<MSG::FightFinished>(MSG_FIGHT_FINISHED)->fightResult);
    }

    NetMgr& net = NetMgr::Instance();
    FightMgr& fight = FightMgr::Instance();
};

// Its second effect comes at 1.3 seconds and stays 1.3 more before the client says it has arrived.
TEST_F(WildBattle, AFieldEntranceIsReportedOnceAndNoSoonerThanItsEffectsEnd) {
    constexpr float kShortestFieldEntrance = 2.6F;
    server.WithSession([](sandbox::Session& session) { sandbox::RunGmCommand(session, "fight 1 2"); });
    test::Settle(server);
    // Stops at 2.4 seconds, just short of the earliest moment the entrance may be reported.
    RunFor(kShortestFieldEntrance - 0.2F);
    test::Settle(server);
    EXPECT_EQ(server.Wire().Count(MSG_FIGHT_ENTER_SCENE_REQ), 0);
    // The server is settled inside the condition so that the exchange with it goes on while the
    // client waits to be initialised.
    EXPECT_TRUE(RunUntil([this] {
        test::Settle(server);
        return fight.GetFightRoom()->IsInited();
    }));
    // Another second gives a repeated report time to show up in the count.
    Run(1);
    EXPECT_EQ(server.Wire().Count(MSG_FIGHT_ENTER_SCENE_REQ), 1);
}

TEST_F(WildBattle, AutoFightWinsAndThePetGrows) {
    Begin("fight 1 2");
    fight.GetFightRoom()->GetRoomModule<FightAutoRoomModule>()->SetIsAuto(true);
    // The limit of 20 rounds ends the loop even when the battle never finishes.
    for (int round = 0; round < 20 && server.Wire().Count(MSG_FIGHT_FINISHED) == 0; ++round) {
        EndShow();
    }
    EXPECT_EQ(Outcome(), ePFR_Win);
    EXPECT_GT(server.Wire().Last<MSG::FightFinished>(MSG_FIGHT_FINISHED)->addExp, 0U);
}

// Auto fight goes by the pets that stand on the field, not by the battle's list of pets.
TEST_F(WildBattle, AutoFightCommandsOnlyBetweenPetsOnTheField) {
    Begin("fight 1 2");
    const Ref<FightRoom> room = fight.GetFightRoom();
    ASSERT_EQ(room->GetRoomState(), eFightRoomState::eFRS_SelectCommand);
    const auto objects = room->GetRoomModule<FightObjectRoomModule>();
    const auto autoFight = room->GetRoomModule<FightAutoRoomModule>();
    const Ref<PetInfo> own = room->GetPlayerCamp()->GetPetInfoByFightPos(1);
    const Ref<PetInfo> wild = room->GetEnemyCamp()->GetPetInfoByFightPos(1);
    // The baseline for all three cases: it must hold while either pet is off the field, and grow
    // by exactly one when both stand there.
    const int commands = server.Wire().Count(MSG_FIGHT_USE_COMMAND);
    // Removes just the object on the field; the camp still lists the pet. Each pet is put back
    // before the next case, so one side at a time is empty.
    for (const Ref<PetInfo>& away : {own, wild}) {
        objects->RemovePetObject(away->GetPetID());
        autoFight->SetIsAuto(true);
        Run(0.2F);
        EXPECT_EQ(server.Wire().Count(MSG_FIGHT_USE_COMMAND), commands) << away->GetPetID();
        objects->CreatePetObject(away);
    }
    autoFight->SetIsAuto(true);
    Run(0.2F);
    EXPECT_EQ(server.Wire().Count(MSG_FIGHT_USE_COMMAND), commands + 1);
}

TEST_F(WildBattle, SwitchingHealingAndCatching) {
    Begin("fight 10 2");
    // The first use, aimed at 2, is refused and must leave the tonic in the bag: there is only
    // one, and the next use, aimed at 1, has to heal with it.
    FightSendCommandTool::UseItemCommand(1, kTonic, 2, 0);
    EXPECT_NE(EndShow()->itemUseResult->failedCode, 0U);
    FightSendCommandTool::UseItemCommand(1, kTonic, 1, 0);
    EXPECT_GT(EndShow()->itemUseResult->itemUseResult->changeHpInfo[0]->changeHpValue, 0);
    FightSendCommandTool::ChangePetCommand(1, 2);
    EXPECT_TRUE(EndShow()->changeResult->isSuccess);
    // The same ball with the same arguments is refused in the trainer battle below; against a wild
    // pet it ends the fight with a catch.
    FightSendCommandTool::UseItemCommand(1, kSureBall, 1, 0);
    EndShow();
    EXPECT_EQ(Outcome(), ePFR_CatchPet);
    EXPECT_TRUE(PetMgr::Instance().IsHavePetCfgId(10));
}

TEST_F(WildBattle, ARoundGoesOnWithoutTheNoticeOfItsShowAfterHalfAMinute) {
    Begin("fight 1 2");
    const int switches = server.Wire().Count(MSG_FIGHT_SWITCH_STATE_SYNC);
    // The command brings one state switch. No notice follows, so at 25 seconds the count is still
    // one up, and at 31 the server has moved on by itself with a second.
    FightSendCommandTool::UseBattleCommand(1, 1, 1);
    Run(25);
    EXPECT_EQ(server.Wire().Count(MSG_FIGHT_SWITCH_STATE_SYNC), switches + 1);
    Run(6);
    EXPECT_EQ(server.Wire().Count(MSG_FIGHT_SWITCH_STATE_SYNC), switches + 2);
}

TEST_F(WildBattle, AFaintedPetIsReplacedUntilNoneIsLeft) {
    Begin("fight 10 90");
    for (int round = 0; round < 20 && server.Wire().Count(MSG_FIGHT_FINISHED) == 0; ++round) {
        FightSendCommandTool::UseBattleCommand(1, 1, 1);
        EndShow();
        // More requests than answers means that the server is still waiting for a replacement.
        // Answering at other times would send a choice nobody asked for.
        if (server.Wire().Count(MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC) >
            server.Wire().Count(MSG_FIGHT_PET_DEATH_CHOOSE_RES)) {
            FightSendCommandTool::ChooseDeathPet(1, 2);
            Run(0.2F);
        }
    }
    EXPECT_EQ(Outcome(), ePFR_Lose);
    // With two pets the first faint brings one replacement, and the second ends the battle without
    // another.
    EXPECT_EQ(server.Wire().Count(MSG_FIGHT_PET_DEATH_CHOOSE_RES), 1);
}

/// Rowan fights with two pets.
constexpr std::uint32_t kRowan = 100101;

TEST_F(WildBattle, ATrainersWholeLineUpIsFoughtAndNoSeedOrFlightServesAgainstIt) {
    server.WithSession([](sandbox::Session& session) {
        // A lead far above the trainer's pets, so that the whole line-up is beaten.
        const Ref<MSG::MsgPetInfo> lead = sandbox::TeamOf(session).front();
        // The level is raised before the healing, so that the pet is healed as a level 60 one.
        lead->level = 60;
        sandbox::HealPet(session.Server(), *lead);
        // An empty line-up is refused, and the refusal must leave the session free, as the next
        // call starts the real battle on it.
        EXPECT_FALSE(sandbox::StartNpcBattle(session, kRowan, {}, nullptr));
        EXPECT_TRUE(
            sandbox::StartNpcBattle(session, kRowan, sandbox::NpcLineUp(session, kRowan, 1), nullptr));
    });
    Run(3);
    const auto begin = server.Wire().Last<MSG::FightBegin>(MSG_FIGHT_BEGIN);
    EXPECT_EQ(begin->roomType, static_cast<std::uint32_t>(eFightRoomType::eFRT_Npc));
    // Counts the pets that don't belong to the player, whose id is the first one in camp A.
    EXPECT_EQ(begin->fightPets
                  .FindAll([&](const auto& pet) {
                      return pet->ownPlayerId != begin->campAInfo->playerpos->id.front();
                  })
                  .Count(),
              2);
    FightSendCommandTool::UseItemCommand(1, kSureBall, 1, 0);
    EXPECT_NE(EndShow()->itemUseResult->failedCode, 0U);
    FightSendCommandTool::RunAway();
    EXPECT_FALSE(EndShow()->runAwayResult->isRunAwaySuccess);
    server.WithSession(
        [](sandbox::Session& session) { EXPECT_EQ(sandbox::ItemCount(session, kSureBall), 1U); });

    // The two refused commands used up rounds but not the battle, so auto fight can take over from
    // here.
    fight.GetFightRoom()->GetRoomModule<FightAutoRoomModule>()->SetIsAuto(true);
    for (int round = 0; round < 40 && server.Wire().Count(MSG_FIGHT_FINISHED) == 0; ++round) {
        EndShow();
    }
    const auto arrivals = server.Wire().All<MSG::FightPetDeathChooseRes>(MSG_FIGHT_PET_DEATH_CHOOSE_RES);
    // The camp is checked as well as the bag position, because a replacement on the player's side
    // would also be among these messages.
    const bool rivalCameIn = arrivals.Any([](const auto& arrival) {
        return arrival->campType == static_cast<std::uint32_t>(eFightCampType::eFCT_BCamp) &&
               arrival->posmap->bagPos == 2;
    });
    EXPECT_TRUE(rivalCameIn);
    EXPECT_EQ(Outcome(), ePFR_Win);
}

}  // namespace
}  // namespace wm
