/*
 * Tests the client side of the opening-server event by delivering server messages and reading back
 * what the manager, the config tables and the tool helpers report. The fixture fills two small
 * tables by hand, and the expected numbers come straight from those rows. Progress comes from the
 * day sync and targets come from the tables, so a test that needs progress delivers a sync first.
 * The manager is a singleton and is shared by the tests that run in one process.
 */
#include <chrono>

#include "activities/events/open_serv/open_serv_config.h"
#include "activities/events/open_serv/open_serv_mgr.h"
#include "activities/events/open_serv/open_serv_tool.h"
#include "engine/base/clock.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/open_server.pb.h"
#include "support/game/seven_day_sync.h"
#include "support/game/tables.h"
#include "support/game/wire.h"

namespace wm {
namespace {

using test::TaskState;

class OpenServ : public testing::Test {
protected:
    OpenServ() {
        NetMgr::Instance().Init();
        LoginMgr::Instance().Init();
        mgr.Init();
        // An empty GetGold cell takes the 0 given in the header. The tests depend on these values:
        // point rows 2 and 3 both need 60 points, and changing either one breaks the tie checked
        // in the last lookup of the grouping test.
        test::FillTable<OpenServAtyRewardConfigMgr>(
            "ID|Day|AtyType|Param1|Param2|GetPoint|Desc_EN|TabCategory|GetGold=0",
            {"101|1|1|10|0|20|Reach level 10|11|500", "102|1|2|8|0|0|Finish a quest|11|",
             "103|1|100|300|1000|0|Offer|12|", "104|1|27|50|200|0|Spend|13|", "301|3|5|5|0|0|Catch|31|"});
        test::FillTable<OpenServPointRewardConfigMgr>("ID|NeedPoint|GetGold=0",
                                                      {"1|20|100", "2|60|200", "3|60|300"});
    }

    static void SyncDay(std::uint32_t day, std::initializer_list<TaskState> states) {
        test::Deliver(MSG_OPENSERV_ATYDAYINFO_SYNC, test::DaySync(day, states));
    }

    static Ref<OpenServAtyRewardConfig> Row(std::uint32_t id) {
        return OpenServAtyRewardConfigMgr::Instance().GetConfig(id);
    }

    OpenServMgr& mgr = OpenServMgr::Instance();
};

TEST_F(OpenServ, TheTimeLeftRunsOnTheDeviceClockAndOutlivesTheConnection) {
    EXPECT_TRUE(mgr.IsFinish());
    // From here the frames move the wall clock. After 30.7 seconds 69.3 of the 100 remain and 70
    // is reported, so a started second still counts as left. Another 70 makes 100.7, and the
    // answer stops at 0 instead of wrapping.
    WallClock::StepFrom(WallClock::Now());
    MSG::MsgOpenServBaseInfoSync base;
    base.leftTime = 100;
    test::Deliver(MSG_OPENSERV_BASE_INFO_SYNC, base);
    Time::BeginFrame(30.7);
    EXPECT_EQ(mgr.GetLeftTime(), 70U);
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(mgr.GetLeftTime(), 70U);
    Time::BeginFrame(70);
    EXPECT_EQ(mgr.GetLeftTime(), 0U);
    EXPECT_TRUE(mgr.IsFinish());

    // A device clock set back behind the sync leaves nothing.
    test::Deliver(MSG_OPENSERV_BASE_INFO_SYNC, base);
    EXPECT_FALSE(mgr.IsFinish());
    WallClock::StepFrom(WallClock::Now() - std::chrono::hours(1));
    EXPECT_TRUE(mgr.IsFinish());
}

TEST_F(OpenServ, ADaySyncReplacesOnlyItsDaysAndADisconnectForgetsThemAll) {
    // Task 101 appears twice in this message and the first state wins, which is why the count read
    // back is 3 and not 9.
    SyncDay(1, {{101, 3, false}, {101, 9, true}});
    SyncDay(3, {{301, 1, false}});
    SyncDay(3, {{301, 2, false}});
    EXPECT_EQ(mgr.GetAtyRwdState(1, 101)->finishCnt, 3U);
    EXPECT_EQ(mgr.GetAtyRwdState(3, 301)->finishCnt, 2U);
    EXPECT_FALSE(mgr.GetAtyRwdState(2, 101));
    EXPECT_FALSE(mgr.GetAtyRwdState(1, 102));

    MSG::MsgOpenServPointRwdInfoSync points;
    points.totalPoint = 60;
    points.pointRwdGetId = {1};
    test::Deliver(MSG_OPENSERV_POINTRWD_INFO_SYNC, points);
    EXPECT_TRUE(mgr.IsGetPointRwd(1));

    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_FALSE(mgr.GetAtyRwdState(1, 101));
    EXPECT_FALSE(mgr.IsGetPointRwd(1));
    EXPECT_EQ(mgr.GetTotalPoint(), 0U);
}

TEST_F(OpenServ, TargetsAndProgressFollowTheKind) {
    // Which parameter holds the target depends on AtyType: 101 uses Param1 (10), 104 uses Param2
    // (200), and 102 needs one finish although its Param1 is 8. Progress is not capped, so 101
    // reads 12 of 10, and 301 reads 0 without a sync of day 3.
    SyncDay(1, {{101, 12, false}, {102, 1, false}, {104, 150, false}});
    struct Case {
        std::uint32_t id;
        std::uint32_t target;
        std::uint32_t progress;
    };
    for (const Case& check : {Case{101, 10, 12}, Case{102, 1, 1}, Case{104, 200, 150}, Case{301, 5, 0}}) {
        SCOPED_TRACE(check.id);
        EXPECT_EQ(OpenServTool::GetFinishCnt(*Row(check.id)), check.target);
        EXPECT_EQ(OpenServTool::GetCurCnt(*Row(check.id)), check.progress);
    }
}

TEST_F(OpenServ, ATaskPaysItsPointsAfterItsRewards) {
    const RewardList rewards = Row(101)->GetRewardItemList();
    ASSERT_EQ(rewards.Count(), 2);
    EXPECT_EQ(rewards[0]->rwdType, eRewardItemType::eRTT_Gold);
    EXPECT_EQ(rewards[1]->rwdType, eRewardItemType::eRTT_SevenDayActivityPoint);
    EXPECT_EQ(rewards[1]->number, 20U);
    // Row 102 has neither gold nor points, so its list is empty instead of holding rewards of size
    // zero.
    EXPECT_EQ(Row(102)->GetRewardItemList().Count(), 0);
}

TEST_F(OpenServ, DaysGroupTheirRowsByCategoryAndTheChestOfMostPointsIsTheFirstOfEquals) {
    const auto categories = OpenServAtyRewardConfigMgr::Instance().GetDictByDayIndex(1);
    ASSERT_EQ(categories.Count(), 3);
    EXPECT_EQ(categories.At(11).Count(), 2);
    EXPECT_TRUE(OpenServAtyRewardConfigMgr::Instance().GetDictByDayIndex(0).empty());
    EXPECT_EQ(OpenServPointRewardConfigMgr::Instance().MaxRewardConfig()->ID, 2U);
}

TEST_F(OpenServ, OnlyReachedTasksOfSyncedRowsAreClaimable) {
    // Row 101 stands at 12 of 10 and is unclaimed, so day 1 is not all taken. A row without a
    // synced state, such as 301, counts as not taken, while an empty list counts as all taken.
    SyncDay(1, {{101, 12, false}, {102, 0, false}, {103, 0, false}, {104, 200, true}});
    EXPECT_TRUE(OpenServTool::IsAllGetReward({}));
    EXPECT_FALSE(OpenServTool::IsAllGetReward(OpenServAtyRewardConfigMgr::Instance().GetListByDayIndex(1)));
    EXPECT_TRUE(OpenServTool::IsAllGetReward({Row(104)}));
    EXPECT_FALSE(OpenServTool::IsAllGetReward({Row(301)}));
    // The goods are no task, and the login count (none yet) holds every day back.
    EXPECT_FALSE(OpenServTool::IsHaveRedpoint(Row(103)));
    EXPECT_FALSE(OpenServTool::IsHaveRedpoint());
    EXPECT_FALSE(OpenServTool::IsHaveRedpoint(1, 99));
}

}  // namespace
}  // namespace wm
