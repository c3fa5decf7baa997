#include <gtest/gtest.h>

#include "protocol/battle/arena.pb.h"
#include "support/game/two_roles.h"

namespace wm::sandbox {
namespace {

class Arena : public testing::Test, protected test::TwoRoles {};

// The arena window leaves on the answer and comes back after the battle only if it heard it before the battle
// took the player away.
TEST_F(Arena, AChallengeIsAnsweredBeforeItsBattleBegins) {
    ChallengeFirstArenaRival(mira);
    const List<MsgTypes> types = mira.ReceivedTypes();
    const int answer = types.FindIndex([](MsgTypes type) { return type == MSG_ARENA_FIGHT_RES; });
    const int begin = types.FindIndex([](MsgTypes type) { return type == MSG_FIGHT_BEGIN; });
    ASSERT_GE(answer, 0);
    ASSERT_GE(begin, 0);
    EXPECT_LT(answer, begin);
    EXPECT_EQ(mira.Received<MSG::MsgArenaFightRes>(MSG_ARENA_FIGHT_RES).back()->errorCode, 0U);
}

}  // namespace
}  // namespace wm::sandbox
