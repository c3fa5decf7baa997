/*
 * Plays duels from the challenge to the result, first against the sandbox's Juniper and then
 * against a second player who joins the same server. The tested client is driven through its
 * windows, while the second player acts by sending protocol messages directly. What both sides
 * received is then read from the server's wire log, and the ids of challenges come from the
 * messages that the second player got.
 */
#include "battle/fight_enums.h"
#include "battle/fight_mgr.h"
#include "protocol/battle/fight_command.pb.h"
#include "protocol/battle/fight_finished.pb.h"
#include "protocol/battle/invite_pvp.pb.h"
#include "pvp/duels/invite_pvp_mgr.h"
#include "pvp/duels/invite_pvp_ui.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"
#include "support/game/second_player.h"
#include "world/players/player_mgr.h"
#include "world/players/proxy_player_mgr.h"

namespace wm {
namespace {

using test::Journey;
using Sent = List<sandbox::WireLog::Entry>;

constexpr std::uint64_t kJuniper = 900000001;
constexpr char kDuel[] = "ProxyPlayerNewInfoUI/ButtonContainer/FightButton";
constexpr char kAnswerDuel[] = "InvitePvpUI/FightButton";
// Players choose their names, markup and all.
constexpr char kRival[] = "[b]Wren[/b]";
constexpr std::uint32_t kRivalSpecies = 4;
constexpr std::uint32_t kWave = 1;

// The id names the player who is challenged; the challenger is whoever sends the request.
MSG::MsgInvitePvpInviteReq Challenge(std::uint64_t userId) {
    MSG::MsgInvitePvpInviteReq request;
    request.userId = userId;
    return request;
}

/// What the sandbox sent of the type, to any session, oldest first.
Sent SentToClients(sandbox::GameServer& server, MsgTypes type) {
    // Messages are not told apart by session here, so one that goes to both duellists counts
    // twice.
    return server.Wire().Entries().FindAll([type](const sandbox::WireLog::Entry& entry) {
        return entry.direction == sandbox::Direction::ToClient && entry.frame.Type() == type;
    });
}

std::uint32_t ResultOf(const sandbox::WireLog::Entry& entry) {
    return ProtocolTools::ParseFrom<MSG::FightFinished>(entry.frame)->fightResult;
}

// His card opens as when a list's row asks for his details; the card's duel button sends the invitations.
TEST_F(Journey, Duel) {
    EnterWorld();
    ShootEveryAction();
    ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(kJuniper);
    WaitFor(kDuel);
    Tap(kDuel);
    WaitForText("Your challenge is on its way.");
    WaitForText("Juniper turned your challenge down.");
    EXPECT_FALSE(FightMgr::Instance().IsInFight());

    // The button rests until the invitation's reply.
    RunFor(3);
    // Juniper refuses the first challenge and takes this second one, so the battle starts without
    // another tap.
    Tap(kDuel);
    FightUntilTheResult();
    LeaveBattle();
}

// Another player's challenge, taken from the HUD's fight button: both are in one battle, which one of them
// wins.
TEST_F(Journey, Duel_BetweenTwoPlayers) {
    EnterWorld();
    ShootEveryAction();
    test::SecondPlayer& wren = JoinSecondPlayer(kRival, kRivalSpecies);
    wren.Send(MSG_INVITEPVP_INVITE_REQ, Challenge(PlayerMgr::Instance().GetDBID()));
    WaitFor(kAnswerDuel);
    Tap(kAnswerDuel);
    // The brackets must reach the screen as typed. Were the name read as markup, the text would
    // say just Wren and this wait would fail.
    WaitForText("[b]Wren[/b] challenges you to a duel.");
    Tap("AcceptPvpBoxUI/YesButton");
    // What the rival says shows over the rival's pet, not over the player's.
    WaitFor("FightUI/SkillContainer/Skill2");
    MSG::MsgFightSendEmojiReq phrase;
    phrase.emoji = kWave;
    wren.Send(MSG_FIGHT_SEND_EMOJI_REQ, phrase);
    WaitFor("FightUI/DialogContainer2");
    // This means something only after the wait above: by then the phrase has arrived and been
    // shown on one side.
    EXPECT_FALSE(IsShown("FightUI/DialogContainer1"));
    FightUntilTheResult();
    LeaveBattle();
    EXPECT_FALSE(InvitePvpUI::Instance().IsHavePvp());

    const Sent begins = SentToClients(Server(), MSG_FIGHT_BEGIN);
    ASSERT_EQ(begins.Count(), 2);
    EXPECT_NE(begins[0].session, begins[1].session);
    EXPECT_EQ(begins[0].frame.Bytes(), begins[1].frame.Bytes());
    const Sent rounds = SentToClients(Server(), MSG_FIGHT_COMMAND_RESULT_SYNC);
    ASSERT_GT(rounds.Count(), 0);
    // Each round's result goes to both sessions, so three rounds would leave six entries. The
    // first two entries are the same round, sent once to each player, and must match byte for
    // byte.
    EXPECT_EQ(rounds.Count() % 2, 0);
    EXPECT_EQ(rounds.front().frame.Bytes(), rounds[1].frame.Bytes());
    const Sent ends = SentToClients(Server(), MSG_FIGHT_FINISHED);
    ASSERT_EQ(ends.Count(), 2);
    // Either player may win, so the sum accepts both orders. The check for unequal results is
    // needed too: if the two values were 1 and 3, a pair of 2s would give the same sum.
    EXPECT_EQ(ResultOf(ends[0]) + ResultOf(ends[1]),
              static_cast<std::uint32_t>(ePlayerFightResult::ePFR_Win) +
                  static_cast<std::uint32_t>(ePlayerFightResult::ePFR_Lose));
    EXPECT_NE(ResultOf(ends[0]), ResultOf(ends[1]));
}

TEST_F(Journey, Duel_AnotherPlayerRefusesAndWithdraws) {
    EnterWorld();
    ShootEveryAction();
    test::SecondPlayer& wren = JoinSecondPlayer(kRival, kRivalSpecies);
    ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(wren.Id());
    WaitFor(kDuel);
    Tap(kDuel);
    WaitForText("Your challenge is on its way.");
    Settle();
    const auto invitations = wren.Received<MSG::MsgInvitePvpNotify>(MSG_INVITEPVP_INVITE_NOTIFY);
    // The first invitation is read right below, so an empty list has to end the test here.
    ASSERT_EQ(invitations.Count(), 1);
    EXPECT_EQ(invitations[0]->invitePlayerName, kRoleName);
    MSG::MsgInvitePvpAcceptReq refusal;
    refusal.pvpId = invitations[0]->pvpId;
    refusal.isRefused = true;
    wren.Send(MSG_INVITEPVP_ACCEPT_REQ, refusal);
    WaitForText("[b]Wren[/b] turned your challenge down.");
    Tap("ProxyPlayerNewInfoUI/BgContainer/CloseButton");
    WaitUntilGone("ProxyPlayerNewInfoUI");

    // Her own challenge, withdrawn before it is answered, leaves the HUD's fight button, whose box answers
    // nothing.
    wren.Send(MSG_INVITEPVP_INVITE_REQ, Challenge(PlayerMgr::Instance().GetDBID()));
    WaitFor(kAnswerDuel);
    MSG::MsgInviteCancelReq withdrawal;
    withdrawal.pvpId = wren.Received<MSG::MsgInvitePvpInviteRes>(MSG_INVITEPVP_INVITE_RES).back()->pvpId;
    wren.Send(MSG_INVITEPVP_CANCEL_REQ, withdrawal);
    // The client must have taken in the withdrawal before the box is answered; otherwise Yes could
    // still accept a challenge that it believes open.
    WaitUntil("the withdrawal", [&] { return !InvitePvpMgr::Instance().IsInviteOpen(withdrawal.pvpId); });
    // Counted beforehand because Wren's refusal above used this same message, so the total need
    // not be zero.
    const int answers = Server().Wire().Count(MSG_INVITEPVP_ACCEPT_REQ);
    Tap(kAnswerDuel);
    WaitFor("AcceptPvpBoxUI/YesButton");
    Tap("AcceptPvpBoxUI/YesButton");
    WaitUntilGone("AcceptPvpBoxUI");
    Settle();
    EXPECT_EQ(Server().Wire().Count(MSG_INVITEPVP_ACCEPT_REQ), answers);
    EXPECT_FALSE(FightMgr::Instance().IsInFight());
}

}  // namespace
}  // namespace wm
