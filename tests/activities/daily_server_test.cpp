#include <chrono>

#include "activities/daily/daily_mgr.h"
#include "engine/base/clock.h"
#include "protocol/activity/daily_task.pb.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/own_sandbox.h"
#include "support/game/tables.h"
#include "support/game/wire.h"

namespace wm {
namespace {

using namespace std::chrono_literals;

constexpr WallClock::TimePoint kMorning{std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + 9h};
constexpr std::uint32_t kMarketDay = 3;
constexpr std::uint32_t kGoldRush = 4;
constexpr std::uint32_t kFirstDayChest = 1;
constexpr std::uint32_t kFirstWeekChest = 11;

/// The daily tasks against the sandbox's rules, on a clock that the test moves.
class DailyServer : public testing::Test, protected test::OwnSandbox {
protected:
    DailyServer() {
        WallClock::StepFrom(kMorning);
        test::LoadAllSampleTables();
        NetMgr::Instance().Init();
        daily.Init();
        test::EnterWorldAtGate(server, [](sandbox::Session& session) {
            sandbox::RunGmCommand(session, Format("setdaily {0} 1", kMarketDay));
            sandbox::RunGmCommand(session, "setactive 20 140");
        });
        test::Settle(server);
    }

    void Claim(std::uint32_t taskId) {
        daily.GetRewardReq(taskId);
        test::Settle(server);
    }

    DailyMgr& daily = DailyMgr::Instance();
};

TEST_F(DailyServer, AClaimPaysOnceAndOnlyWhenDone) {
    Claim(kGoldRush);
    EXPECT_EQ(server.Wire().Count(MSG_DAILY_GET_REWARD_RES), 0);
    Claim(kMarketDay);
    Claim(kMarketDay);
    EXPECT_EQ(server.Wire().Count(MSG_DAILY_GET_REWARD_RES), 1);
    EXPECT_NE(daily.GetDailyMsgInfo(kMarketDay)->isGetReward, 0U);
    EXPECT_EQ(daily.GetDayActiveness(), 35U);
    EXPECT_EQ(daily.GetWeekActiveness(), 155U);
    EXPECT_TRUE(daily.IsCanGetDailyBox(kFirstDayChest));
    EXPECT_TRUE(daily.IsCanGetWeeklyBox(kFirstWeekChest));
    daily.GetDailyRewardReq(kFirstDayChest);
    daily.GetDailyRewardReq(kFirstDayChest);
    test::Settle(server);
    EXPECT_EQ(server.Wire().Count(MSG_DAILY_GETRWDBOX_RES), 1);
    EXPECT_TRUE(daily.IsGetDailyReward(kFirstDayChest));
}

TEST_F(DailyServer, MidnightStartsTheDayAgainAndMondayTheWeek) {
    Claim(kMarketDay);
    // Wednesday night: the day's tasks and total start again, the week's total stays.
    WallClock::StepFrom(kMorning + 15h + 1s);
    test::Settle(server);
    EXPECT_EQ(daily.GetDailyMsgInfo(kMarketDay)->isGetReward, 0U);
    EXPECT_EQ(daily.GetDailyMsgInfo(kMarketDay)->curParam1, 0U);
    EXPECT_EQ(daily.GetDayActiveness(), 0U);
    EXPECT_EQ(daily.GetWeekActiveness(), 155U);
    // The next Monday.
    WallClock::StepFrom(kMorning + 5 * 24h);
    test::Settle(server);
    EXPECT_EQ(daily.GetWeekActiveness(), 0U);
}

}  // namespace
}  // namespace wm
