#include <gtest/gtest.h>

#include "protocol/activity/friend.pb.h"
#include "social/friends/friend_mgr.h"
#include "support/game/window_bench.h"

namespace wm {
namespace {

// A program that runs several game fixtures, as a bench program does, must not pile up the modules' handlers:
// the last fixture handles each message once.
TEST(ModuleRelease, ALaterFixtureHandlesEachMessageOnce) {
    {
        test::WindowBench first;
    }
    test::WindowBench second;
    int updates = 0;
    const Tracked counter;
    FriendMgr::Instance().OnFriendUpdateAction.Add(&counter, [&] { ++updates; });
    second.Receive(MSG_FRIEND_INFO_SYNC, MSG::MsgFriendInfoSync());
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace wm
