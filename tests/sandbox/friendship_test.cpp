#include <gtest/gtest.h>

#include "protocol/activity/friend.pb.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/own_sandbox.h"
#include "support/game/second_player.h"

namespace wm::sandbox {
namespace {

using test::SecondPlayer;

constexpr std::uint32_t kFriendStyle = 0;
constexpr std::uint32_t kBlacklistStyle = 1;

class Friendship : public testing::Test, protected test::OwnSandbox {
protected:
    void Settle() {
        while (mira.Pump() || linnet.Pump()) {
        }
    }

    void MiraBefriendsLinnet() {
        server.Run([&] { RunGmCommand(*FindOnline(server, mira.Id()), "befriend Linnet"); });
        Settle();
    }

    /// How often Linnet was told that Mira left his friend list.
    int TimesLinnetLostMira() const {
        return linnet.Received<MSG::MsgFriendDeleteRes>(MSG_FRIEND_DELETE_RES)
            .FindAll([this](const auto& left) {
                return left->friendId == mira.Id() && left->style == kFriendStyle;
            })
            .Count();
    }

    SecondPlayer mira{server, "Mira", 1};
    SecondPlayer linnet{server, "Linnet", 4};
};

// Removing a friend or blocking him ends the friendship on both sides, so that he cannot go on as a friend of
// someone who no longer has him.
TEST_F(Friendship, EndsOnBothSides) {
    for (const std::uint32_t style : {kFriendStyle, kBlacklistStyle}) {
        SCOPED_TRACE(style);
        MiraBefriendsLinnet();
        const int before = TimesLinnetLostMira();

        MSG::MsgFriendDeleteReq request;
        request.friendId = linnet.Id();
        request.style = style;
        mira.Send(MSG_FRIEND_DELETE_REQ, request);
        Settle();
        EXPECT_EQ(TimesLinnetLostMira(), before + 1);
    }
}

}  // namespace
}  // namespace wm::sandbox
