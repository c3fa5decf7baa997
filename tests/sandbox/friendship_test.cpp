#include <gtest/gtest.h>

#include "protocol/activity/friend.pb.h"
#include "support/game/second_player.h"
#include "support/game/two_roles.h"

namespace wm::sandbox {
namespace {

using test::SecondPlayer;

constexpr std::uint32_t kFriendStyle = 0;
constexpr std::uint32_t kBlacklistStyle = 1;

class Friendship : public testing::Test, protected test::TwoRoles {
protected:
    void MiraBefriendsWren() { Gm(mira, "befriend Wren"); }

    /// How often Wren was told that Mira left her friend list.
    int TimesWrenLostMira() const {
        return wren.Received<MSG::MsgFriendDeleteRes>(MSG_FRIEND_DELETE_RES)
            .FindAll([this](const auto& left) {
                return left->friendId == mira.Id() && left->style == kFriendStyle;
            })
            .Count();
    }
};

// Removing a friend or blocking him ends the friendship on both sides, so that he cannot go on as a friend of
// someone who no longer has him.
TEST_F(Friendship, EndsOnBothSides) {
    for (const std::uint32_t style : {kFriendStyle, kBlacklistStyle}) {
        SCOPED_TRACE(style);
        MiraBefriendsWren();
        const int before = TimesWrenLostMira();

        MSG::MsgFriendDeleteReq request;
        request.friendId = wren.Id();
        request.style = style;
        mira.Send(MSG_FRIEND_DELETE_REQ, request);
        Settle();
        EXPECT_EQ(TimesWrenLostMira(), before + 1);
    }
}

// A friend who is online still carries when he last left, since the whisper list shows that for every friend.
TEST_F(Friendship, AFriendOnlineCarriesWhenHeLastLeft) {
    MiraBefriendsWren();
    Gm(mira, "befriend Fenwick");
    Settle();
    List<std::string> seen;
    for (const auto& sync : mira.Received<MSG::MsgFriendInfoSync>(MSG_FRIEND_INFO_SYNC)) {
        for (const auto& info : sync->friendInfos) {
            SCOPED_TRACE(info->name);
            EXPECT_TRUE(info->isOnline);
            EXPECT_NE(info->offlineTime, 0U);
            seen.push_back(info->name);
        }
    }
    EXPECT_TRUE(seen.Contains("Wren"));
    EXPECT_TRUE(seen.Contains("Fenwick"));
}

}  // namespace
}  // namespace wm::sandbox
