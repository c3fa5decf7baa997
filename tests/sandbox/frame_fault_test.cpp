/*
 * Arranges for the server to refuse a chosen request and checks that the role loses nothing by it,
 * with the letters of a new role as the example. The fault is set and its record read inside
 * server.Run, while the requests themselves travel as a player's would.
 */
#include <gtest/gtest.h>

#include "protocol/activity/mail.pb.h"
#include "sandbox/server/frame_fault.h"
#include "support/game/own_sandbox.h"
#include "support/game/second_player.h"

namespace wm::sandbox {
namespace {

// The letters that a new role finds: the first with gold and seeds, the second with nothing.
constexpr char kWelcome[] = "m1";
constexpr char kNotes[] = "m2";

class Refusals : public testing::Test, protected test::OwnSandbox {
protected:
    // Gives the letters named in the latest reply; a refused claim is answered with an empty list.
    List<std::string> Take(const std::string& mailId) {
        MSG::MailGetThingsReq request;
        request.mailid = {mailId};
        wren.Send(MSG_MAIL_GET_THINGS_REQ, request);
        wren.Settle();
        return wren.Received<MSG::MailGetThingsRes>(MSG_MAIL_GET_THINGS_RES).back()->mailid;
    }

    List<std::string> Delete(const std::string& mailId) {
        MSG::MailDeleteReq request;
        request.mailid = {mailId};
        wren.Send(MSG_MAIL_DELETE_REQ, request);
        wren.Settle();
        return wren.Received<MSG::MailDeleteRes>(MSG_MAIL_DELETE_RES).back()->mailid;
    }

    test::SecondPlayer wren{server, "Wren", 1};
};

TEST_F(Refusals, TheChosenRefusableRequestIsRefusedAndTheRoleKeepsWhatItHad) {
    // The count of 1 picks the first request that can be refused. The deletion passes uncounted,
    // the first claim is hit, and the second claim goes through, which proves the gold and seeds
    // were still there.
    server.Run([&] { FrameFault::At(server, 1, FrameHit::Refuse); });

    // The post office cannot refuse a deletion, so it does not count.
    EXPECT_EQ(Delete(kNotes), List<std::string>{kNotes});
    EXPECT_TRUE(Take(kWelcome).empty());
    EXPECT_EQ(Take(kWelcome), List<std::string>{kWelcome});

    server.Run([&] {
        EXPECT_EQ(FrameFault::HitType(server), MSG_MAIL_GET_THINGS_REQ);
        EXPECT_FALSE(FrameFault::HasRefusalChangedRole(server));
        EXPECT_EQ(FrameFault::CountInRefusal(server, MSG_MAIL_GET_THINGS_RES), 1);
    });
}

TEST_F(Refusals, ARequestWithoutARefusalCannotBeChosen) {
    // The error raised inside server.Run reaches the caller, so the whole call can be expected to
    // throw.
    EXPECT_THROW(
        server.Run([&] { FrameFault::AtNextRequest(server, MSG_MAIL_DELETE_REQ, FrameHit::Refuse); }), Error);
}

}  // namespace
}  // namespace wm::sandbox
