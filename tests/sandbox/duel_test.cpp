/*
 * Fights duels between players on one sandbox server, and between a player and the server's
 * wanderers, and checks what each side is told. Requests go out through a SecondPlayer, and the
 * answers are read back from the messages it has received. Nothing arrives unless the players are
 * pumped, so each wait names the players it has to keep running. State that the messages do not
 * carry, such as hit points and a wanderer's team, is read inside server.Run.
 */
#include <gtest/gtest.h>

#include "battle/fight_enums.h"
#include "protocol/battle/fight_begin.pb.h"
#include "protocol/battle/fight_command.pb.h"
#include "protocol/battle/fight_finished.pb.h"
#include "protocol/battle/fight_pet.pb.h"
#include "protocol/battle/invite_pvp.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/wanderers.h"
#include "sandbox/roles/online.h"
#include "support/game/own_sandbox.h"
#include "support/game/second_player.h"

namespace wm::sandbox {
namespace {

using test::SecondPlayer;

constexpr auto kWin = static_cast<std::uint32_t>(ePlayerFightResult::ePFR_Win);
constexpr auto kLose = static_cast<std::uint32_t>(ePlayerFightResult::ePFR_Lose);
// The wanderers' user ids; the refusals in the last test tie them to the names Juniper and Tobin.
constexpr std::uint64_t kJuniper = 900000001;
constexpr std::uint64_t kTobin = 900000002;

// The sandbox is a base class, so its server exists before the players below connect to it and
// outlives them.
class Duels : public testing::Test, protected test::OwnSandbox {
protected:
    /// Runs the players until the condition holds; throws when it never does.
    static void PumpUntil(std::initializer_list<SecondPlayer*> players,
                          const std::function<bool()>& condition) {
        // A limit in real time, on a clock that does not jump when the system time is set. It
        // turns a duel that hangs into a failed test with a message.
        constexpr std::chrono::seconds kPatience{60};
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw Error("The duel never got there");
            }
            // Each player gets one turn per round, and the condition is looked at again after the
            // whole round.
            for (SecondPlayer* player : players) {
                player->Pump();
            }
        }
    }

    /// Wren challenges Osric, who accepts.
    void Accepted() {
        // The pvpId in Osric's notice is what links his answer to this invitation, so the notice
        // has to arrive before he can accept. On return Wren has her FightBegin; Osric's may still
        // be on its way, and the tests that need it wait for a later message.
        MSG::MsgInvitePvpInviteReq invitation;
        invitation.userId = osric.Id();
        wren.Send(MSG_INVITEPVP_INVITE_REQ, invitation);
        PumpUntil({&wren, &osric}, [this] { return !Invitations().empty(); });
        MSG::MsgInvitePvpAcceptReq answer;
        answer.pvpId = Invitations().front()->pvpId;
        osric.Send(MSG_INVITEPVP_ACCEPT_REQ, answer);
        PumpUntil({&wren, &osric},
                  [this] { return !wren.Received<MSG::FightBegin>(MSG_FIGHT_BEGIN).empty(); });
    }

    List<Ref<MSG::MsgInvitePvpNotify>> Invitations() const {
        return osric.Received<MSG::MsgInvitePvpNotify>(MSG_INVITEPVP_INVITE_NOTIFY);
    }

    // Empty until the player has been told of a finished fight, which is how the tests wait for
    // the end of a duel.
    static List<std::uint32_t> Results(const SecondPlayer& player) {
        List<std::uint32_t> results;
        for (const auto& finished : player.Received<MSG::FightFinished>(MSG_FIGHT_FINISHED)) {
            results.push_back(finished->fightResult);
        }
        return results;
    }

    /// The hit points of the role's team, as the server keeps them.
    List<std::uint32_t> TeamHp(const SecondPlayer& player) {
        List<std::uint32_t> hp;
        // The role is looked up among those online and dereferenced at once, so the player must
        // not have left.
        server.Run([&] {
            for (const Ref<MSG::MsgPetInfo>& pet : TeamOf(*FindOnline(server, player.Id()))) {
                hp.push_back(pet->hp);
            }
        });
        return hp;
    }

    /// Wren challenges him, and waits until he refuses or the bout begins.
    void Challenge(std::uint64_t userId) {
        // Refusals and battle begins are added together, so that either one ends the wait.
        const auto answers = [this] {
            return wren.Received<MSG::MsgInvitePvpRefuseNotify>(MSG_INVITEPVP_REFUSE_NOTIFY).Count() +
                   wren.Received<MSG::FightBegin>(MSG_FIGHT_BEGIN).Count();
        };
        // Counted before the invitation is sent: earlier answers stay in the list, and only a rise
        // above this number belongs to this challenge.
        const int before = answers();
        MSG::MsgInvitePvpInviteReq invitation;
        invitation.userId = userId;
        wren.Send(MSG_INVITEPVP_INVITE_REQ, invitation);
        PumpUntil({&wren}, [&] { return answers() > before; });
    }

    SecondPlayer wren{server, "Wren", 1};
    SecondPlayer osric{server, "Osric", 4};
};

TEST_F(Duels, BothSidesFightOneBattleWhichOneOfThemWins) {
    // Taken before the invitation, to be compared with the team after the battle.
    const List<std::uint32_t> wrensTeam = TeamHp(wren);
    Accepted();
    PumpUntil({&wren, &osric}, [this] { return !Results(wren).empty() && !Results(osric).empty(); });

    const auto begins = wren.Received<MSG::FightBegin>(MSG_FIGHT_BEGIN);
    ASSERT_EQ(begins.Count(), 1);
    EXPECT_EQ(begins[0]->campAInfo->playerpos->id, List<std::uint64_t>{wren.Id()});
    EXPECT_EQ(begins[0]->campBInfo->playerpos->id, List<std::uint64_t>{osric.Id()});
    EXPECT_EQ(osric.Received<MSG::FightBegin>(MSG_FIGHT_BEGIN).Count(), 1);
    ASSERT_EQ(Results(wren).Count(), 1);
    ASSERT_EQ(Results(osric).Count(), 1);
    // Being different is not enough, since a win and some third result would differ too; the sum
    // then has to match one win and one loss.
    EXPECT_NE(Results(wren)[0], Results(osric)[0]);
    EXPECT_EQ(Results(wren)[0] + Results(osric)[0], kWin + kLose);
    // The duel fought with copies.
    EXPECT_EQ(TeamHp(wren), wrensTeam);
}

TEST_F(Duels, WhatOneSideSaysReachesBoth) {
    Accepted();
    MSG::MsgFightSendEmojiReq phrase;
    phrase.emoji = 8;
    osric.Send(MSG_FIGHT_SEND_EMOJI_REQ, phrase);
    const auto heard = [](const SecondPlayer& player) {
        return player.Received<MSG::MsgFightSendEmojiRes>(MSG_FIGHT_SEND_EMOJI_RES);
    };
    PumpUntil({&wren, &osric}, [&] { return !heard(wren).empty() && !heard(osric).empty(); });
    EXPECT_EQ(heard(wren).front()->sendUserId, osric.Id());
    EXPECT_EQ(heard(wren).front()->emoji, 8U);
}

TEST_F(Duels, ASideThatLeavesGivesTheDuelUp) {
    Accepted();
    osric.Leave();
    // Osric has left, so Wren alone is pumped. The duel has to end without any further message
    // from him.
    PumpUntil({&wren}, [this] { return !Results(wren).empty(); });
    EXPECT_EQ(Results(wren), List<std::uint32_t>{kWin});
}

TEST_F(Duels, ATrainerInADuelCannotBeChallenged) {
    Accepted();
    // Tamsin joins once the duel is running, and being a local she is gone before the fixture's
    // server.
    SecondPlayer tamsin(server, "Tamsin", 7);
    MSG::MsgInvitePvpInviteReq invitation;
    invitation.userId = osric.Id();
    tamsin.Send(MSG_INVITEPVP_INVITE_REQ, invitation);
    // She is refused by the reply to her own request, unlike a wanderer's refusal, which comes as
    // a notice.
    const auto replies = [&] {
        return tamsin.Received<MSG::MsgInvitePvpInviteRes>(MSG_INVITEPVP_INVITE_RES);
    };
    PumpUntil({&tamsin}, [&] { return !replies().empty(); });
    EXPECT_EQ(replies().front()->errorCode, 2U);
}

// A wanderer turns the first challenge down and fights the next with his card's team; a challenge that he
// cannot take, as his challenger is fighting already, is turned down too, never left unanswered.
TEST_F(Duels, AWandererAnswersEveryChallenge) {
    const auto refusals = [this] {
        return wren.Received<MSG::MsgInvitePvpRefuseNotify>(MSG_INVITEPVP_REFUSE_NOTIFY);
    };
    // Each call waits for its answer, so the two first challenges are refused one after the other
    // and the refusals stand in that order.
    Challenge(kJuniper);
    Challenge(kTobin);
    ASSERT_EQ(refusals().Count(), 2);
    EXPECT_EQ(refusals()[0]->refusePlayerName, "Juniper");

    // Both invitations are sent without waiting in between. Juniper, now challenged for the second
    // time, takes his; Tobin's then finds Wren fighting and becomes the third refusal, after the
    // two above.
    for (const std::uint64_t wanderer : {kJuniper, kTobin}) {
        MSG::MsgInvitePvpInviteReq invitation;
        invitation.userId = wanderer;
        wren.Send(MSG_INVITEPVP_INVITE_REQ, invitation);
    }
    const auto begins = [this] { return wren.Received<MSG::FightBegin>(MSG_FIGHT_BEGIN); };
    // Both outcomes are awaited, as a battle begin alone would not show that Tobin had answered.
    PumpUntil({&wren}, [&] { return !begins().empty() && refusals().Count() == 3; });
    EXPECT_EQ(refusals().back()->refusePlayerName, "Tobin");
    ASSERT_EQ(begins().Count(), 1);
    int rivals = 0;
    server.Run([&] { rivals = WandererTeam(server, kJuniper).Count(); });
    EXPECT_GT(rivals, 1);
    // A one-on-one battle has two owners, so the pets that are not Wren's are Juniper's, and their
    // number must equal the team the server holds for him.
    const auto theirs = [this](const Ref<MSG::FightPet>& pet) { return pet->ownPlayerId != wren.Id(); };
    EXPECT_EQ(begins()[0]->fightPets.FindAll(theirs).Count(), rivals);
}

}  // namespace
}  // namespace wm::sandbox
