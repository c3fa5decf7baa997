/*
 * Delivers duel notices and replies and checks how two holders of the same invitation react to
 * them. The manager tracks open invitations by number, while the button window holds the latest
 * one and offers it through its fight button. Tapping that button opens a box that asks for the
 * answer. A message can therefore change one holder and leave the other as it was, and the tests
 * check both sides.
 */
#include "protocol/battle/invite_pvp.pb.h"
#include "pvp/duels/invite_pvp_mgr.h"
#include "pvp/duels/invite_pvp_ui.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

class Duels : public test::WindowTest {
protected:
    // Preloaded in the game, which is where it subscribes.
    Duels() { InvitePvpUI::Instance().Init(); }

    // The challenger's id is derived from the duel's number, so 11 comes from player 511 and two
    // invitations have different challengers.
    void Invited(std::uint32_t pvpId, const char* name) {
        MSG::MsgInvitePvpNotify notice;
        notice.pvpId = pvpId;
        notice.invitePlayerName = name;
        notice.invitePlayerId = 500 + pvpId;
        Receive(MSG_INVITEPVP_INVITE_NOTIFY, notice);
        Settle();
    }

    // The error code is left at its default, so this is an answer the server accepted. A refused
    // one is built by hand in the table of endings below.
    void Answered(std::uint32_t pvpId) {
        MSG::MsgInvitePvpAcceptRes reply;
        reply.pvpId = pvpId;
        Receive(MSG_INVITEPVP_ACCEPT_RES, reply);
        Settle();
    }

    // Reads the button's own switch, so it tells whether the invitation can still be answered and
    // not whether the window is visible.
    bool FightButtonShown() const {
        return InvitePvpUI::Instance().GetSceneNode()->Find("FightButton")->ActiveSelf();
    }

    InvitePvpMgr& duels = InvitePvpMgr::Instance();
};

using DuelsGallery = Duels;

// The manager keeps 11 and 12 open side by side, while the window replaces 11 with 12, so the box
// names Osric. The answer for 11 must then clear it in the manager without touching the button,
// which belongs to 12.
TEST_F(Duels, TheLatestInvitationIsHeldAndAnswersForOthersLeaveIt) {
    Invited(11, "Wren");
    Invited(12, "Osric");
    EXPECT_TRUE(duels.IsInviteOpen(11));
    EXPECT_TRUE(duels.IsInviteOpen(12));
    Tap("InvitePvpUI/FightButton");
    Settle();
    EXPECT_TRUE(Shows("Osric challenges you to a duel."));
    // The box is closed without an answer, so 12 is still open when the replies arrive.
    AcceptPvpBoxUI::Instance().SetVisible(false);
    Settle();

    Answered(11);
    EXPECT_FALSE(duels.IsInviteOpen(11));
    EXPECT_TRUE(FightButtonShown());
    Answered(12);
    EXPECT_FALSE(FightButtonShown());
    EXPECT_TRUE(InvitePvpUI::Instance().IsHavePvp()) << "held until the window closes";
    InvitePvpUI::Instance().SetVisible(false);
    Settle();
    EXPECT_FALSE(InvitePvpUI::Instance().IsHavePvp());
}

// Replies about the held invitation take only its button; the invitation stays held.
TEST_F(Duels, RepliesUnderTheHeldNumberHideOnlyTheFightButton) {
    // Each ending takes the number as an argument, so the same message can be sent for another
    // duel and then for the held one.
    const std::pair<const char*, Action<std::uint32_t>> endings[] = {
        {"cancelled under its number",
         [this](std::uint32_t pvpId) {
             MSG::MsgInviteCancelRes cancelled;
             cancelled.pvpId = pvpId;
             Receive(MSG_INVITEPVP_CANCEL_RES, cancelled);
         }},
        {"an answer the server refused",
         [this](std::uint32_t pvpId) {
             MSG::MsgInvitePvpAcceptRes refused;
             refused.pvpId = pvpId;
             refused.errorCode = 1;
             Receive(MSG_INVITEPVP_ACCEPT_RES, refused);
         }},
        {"a refusal under its number",
         [this](std::uint32_t pvpId) {
             MSG::MsgInvitePvpRefuseNotify refusal;
             refusal.pvpId = pvpId;
             Receive(MSG_INVITEPVP_REFUSE_NOTIFY, refusal);
         }},
    };
    for (const auto& [ending, end] : endings) {
        // Inviting again brings back the button that the previous ending hid.
        Invited(12, "Osric");
        // Nobody sent invitation 13, so a reply under it must change nothing.
        end(13);
        Settle();
        EXPECT_TRUE(FightButtonShown()) << ending << ", another invitation";
        end(12);
        Settle();
        EXPECT_FALSE(FightButtonShown()) << ending;
        EXPECT_TRUE(InvitePvpUI::Instance().IsHavePvp()) << ending;
    }
}

// A withdrawn invitation keeps its button and its box, whose answer the manager no longer sends.
TEST_F(Duels, AWithdrawnInvitationKeepsItsButtonAndItsBoxSendsNothing) {
    Invited(12, "Osric");
    // This is the sync message, not the cancel reply used above. The reply hides the button; the
    // sync closes the invitation in the manager alone.
    MSG::MsgInviteCancelSync withdrawn;
    withdrawn.pvpId = 12;
    Receive(MSG_INVITEPVP_CANCEL_SYNC, withdrawn);
    Settle();
    EXPECT_TRUE(FightButtonShown());
    Tap("InvitePvpUI/FightButton");
    Settle();
    EXPECT_TRUE(AcceptPvpBoxUI::Instance().IsVisible());
    EXPECT_FALSE(duels.IsInviteOpen(12)) << "so the manager sends no answer";
}

TEST_F(Duels, NamesChosenByPlayersCannotMarkUpTheBoxOrTheHints) {
    // The tags must appear letter by letter in the box. If they were taken as markup, a player's
    // name could style the text or put a link into it.
    Invited(3, "[u][url=boss]Boss[/url][/u]");
    Tap("InvitePvpUI/FightButton");
    Settle();
    EXPECT_TRUE(Shows("[u][url=boss]Boss[/url][/u] challenges you"));

    MSG::MsgInvitePvpRefuseNotify refusal;
    // Duel 9 is not the held one, yet its refusal still raises a hint with the name.
    refusal.pvpId = 9;
    refusal.refusePlayerName = "[b]Osric[/b]";
    Receive(MSG_INVITEPVP_REFUSE_NOTIFY, refusal);
    RunFor(0.5F);
    EXPECT_TRUE(Shows("[b]Osric[/b] turned your challenge down."));
}

TEST_F(Duels, AClearedBoxAnswersNothing) {
    Invited(4, "Wren");
    // Shown directly with zeros, the box belongs to no invitation. Tapping yes must then neither
    // close the box nor answer invitation 4, which is still open.
    AcceptPvpBoxUI::Instance().ShowMsgBoxUI("A duel?", 0, 0);
    Settle();
    Tap("AcceptPvpBoxUI/YesButton");
    Settle();
    EXPECT_TRUE(AcceptPvpBoxUI::Instance().IsVisible());
    EXPECT_TRUE(duels.IsInviteOpen(4));
}

// Runs under the alias, so the pictures form a suite apart from the checks.
TEST_F(DuelsGallery, Windows) {
    Invited(7, "Juniper");
    ShotAtEveryShape("duel_button");
    Tap("InvitePvpUI/FightButton");
    Settle();
    ShotAtEveryShape("duel_box");
}

}  // namespace
}  // namespace wm
