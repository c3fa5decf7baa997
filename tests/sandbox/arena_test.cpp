#include <gtest/gtest.h>

#include "protocol/activity/grade.pb.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/pets/pet_info.pb.h"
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

// Mira stands just above Wren; her lost bout gives him her place, and the server tells him his new one at
// once.
TEST_F(Arena, ABoutThatMovesAnotherRoleTellsHimHisNewPlace) {
    Gm(mira, "setlv 22");
    Gm(wren, "setlv 22");
    Gm(mira, "gradepoints 1 1005");
    Gm(wren, "gradepoints 1 1000");
    Gm(mira, "arenainvites 5");
    Gm(wren, "arenainvites 5");
    const auto placeOf = [](const test::SecondPlayer& player) {
        return player.Received<MSG::MsgArenaInfoSync>(MSG_ARENA_INFO_SYNC).back()->rankIndex;
    };
    const std::uint32_t before = placeOf(mira);
    ASSERT_EQ(placeOf(wren), before + 1);

    // Her one starter against a rival's three trained pets.
    ChallengeFirstArenaRival(mira);
    const auto reports = mira.Received<MSG::MsgArenaReportSync>(MSG_ARENA_REPORT_SYNC);
    ASSERT_EQ(reports.back()->arenaReportInfo.front()->loseUserId, mira.Id());
    EXPECT_EQ(placeOf(mira), before + 1);
    EXPECT_EQ(placeOf(wren), before);
    const auto grades = wren.Received<MSG::MsgGradeInfoRes>(MSG_GRADE_INFO_RES);
    ASSERT_FALSE(grades.empty()) << "the arena window reads his place from his grade";
    EXPECT_EQ(grades.back()->rankIndex, before);
}

// A rival offered twice is one trainer: the same pets, at the same strength, as his card shows them.
TEST_F(Arena, ARivalKeepsHisTeamBetweenOffers) {
    const auto firstOffered = [this] {
        const auto offers =
            mira.Received<MSG::MsgArenaRefreshPlayerListRes>(MSG_ARENA_REFRESH_PLAYER_LIST_RES);
        return offers.back()->fightItems.front();
    };
    const auto refresh = [this] {
        Gm(mira, "adddiamond 100");
        MSG::MsgArenaRefreshPlayerListReq ask;
        ask.costDiamond = true;
        mira.Send(MSG_ARENA_REFRESH_PLAYER_LIST_REQ, ask);
        Settle();
    };
    refresh();
    const Ref<MSG::MsgArenaFightPlayerItem> before = firstOffered();
    // Five rivals, three at a time: five refreshes bring the first one round again.
    for (int round = 0; round < 5; ++round) {
        refresh();
    }
    const Ref<MSG::MsgArenaFightPlayerItem> after = firstOffered();
    ASSERT_EQ(after->userId, before->userId);
    ASSERT_EQ(after->arenaPetInfos.Count(), before->arenaPetInfos.Count());
    for (int place = 0; place < before->arenaPetInfos.Count(); ++place) {
        const MSG::MsgPetInfo& was = *before->arenaPetInfos[place];
        const MSG::MsgPetInfo& now = *after->arenaPetInfos[place];
        EXPECT_EQ(now.petObjId, was.petObjId);
        EXPECT_EQ(now.petCfgId, was.petCfgId);
        EXPECT_EQ(now.level, was.level);
        EXPECT_EQ(now.individualValue, was.individualValue);
    }
}

}  // namespace
}  // namespace wm::sandbox
