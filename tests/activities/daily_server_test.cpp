/*
 * Runs the real daily manager against the sandbox server, so that requests, the server's rules and
 * the pushes back are tested together. The clock is set by hand, and GM commands prepare the
 * role's tasks and totals. A request takes effect in the client only after Settle has carried the
 * messages both ways, so each check follows one. Replies are counted on the wire to tell a refused
 * claim from a paid one, and balances are read from the session itself.
 */
#include <chrono>
#include <optional>

#include "activities/daily/daily_config.h"
#include "activities/daily/daily_mgr.h"
#include "engine/base/clock.h"
#include "items/currency/currency_type.h"
#include "items/reward_item.h"
#include "protocol/activity/daily_task.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/wallet.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/own_sandbox.h"
#include "support/game/tables.h"
#include "support/game/wire.h"

namespace wm {
namespace {

using namespace std::chrono_literals;

// A Wednesday at nine in the morning. The day change tests count from here: 15 hours on is
// midnight, and five days on is Monday.
constexpr WallClock::TimePoint kMorning{std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + 9h};
// Market Day is set to done for every test by the constructor, while Gold Rush is left unfinished
// there and serves as the claim that must be refused.
constexpr std::uint32_t kMarketDay = 3;
constexpr std::uint32_t kGoldRush = 4;
constexpr std::uint32_t kFirstDayChest = 1;
constexpr std::uint32_t kFirstWeekChest = 11;

/// The daily tasks against the sandbox's rules, on a clock that the test moves.
class DailyServer : public testing::Test, protected test::OwnSandbox {
protected:
    // The clock is set before the role enters, so that the server's day starts from the test's
    // time. The commands run at the gate, which means the client's first sync already shows the
    // finished task and the totals of 20 for the day and 140 for the week.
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

    // Settles after the request, so the reply and the pushes that follow it have arrived when this
    // returns.
    void Claim(std::uint32_t taskId) {
        daily.GetRewardReq(taskId);
        test::Settle(server);
    }

    /// What the role holds of a reward's kind in its purse or bag, as the server keeps it.
    std::optional<std::uint64_t> Held(const RewardItem& reward) {
        // Stays empty for kinds that are kept neither in the purse nor in the bag, such as
        // experience. The caller skips those; a 0 would instead be compared and fail.
        std::optional<std::uint64_t> held;
        server.WithSession([&](sandbox::Session& session) {
            switch (reward.rwdType) {
                case eRewardItemType::eRTT_Gold:
                    held = sandbox::Balance(session, eCurrencyType::eCT_Gold);
                    break;
                case eRewardItemType::eRTT_Diamond:
                    held = sandbox::Balance(session, eCurrencyType::eCT_Diamond);
                    break;
                case eRewardItemType::eRTT_LotteryEggPoint:
                    held = sandbox::Balance(session, eCurrencyType::eCT_LotteryEggPoint);
                    break;
                case eRewardItemType::eRTT_Item:
                    held = sandbox::ItemCount(session, reward.id);
                    break;
                default:
                    break;
            }
        });
        return held;
    }

    DailyMgr& daily = DailyMgr::Instance();
};

// Each task's reward row, as the task list shows it, is what its claim pays.
TEST_F(DailyServer, EachTaskPaysTheRewardsItShows) {
    for (const auto& [id, row] : DailyConfigMgr::Instance().config) {
        // Sets the task's progress to its own target Param1, so the claim is due whatever the task
        // asks for.
        server.WithSession([&](sandbox::Session& session) {
            sandbox::RunGmCommand(session, Format("setdaily {0} {1}", id, row->Param1));
        });
        test::Settle(server);
        const RewardList shown = daily.GetDailyRwdList(id);
        // The balances are taken after the task is set and before the claim, at the same places as
        // the rewards shown. The difference is then the claim's doing alone.
        List<std::optional<std::uint64_t>> before;
        for (const Ref<RewardItem>& reward : shown) {
            before.push_back(Held(*reward));
        }
        Claim(id);
        for (int place = 0; place < shown.Count(); ++place) {
            if (before[place]) {
                EXPECT_EQ(Held(*shown[place]), *before[place] + shown[place]->number)
                    << "task " << id << ", reward kind " << static_cast<int>(shown[place]->rwdType);
            }
        }
    }
}

TEST_F(DailyServer, AClaimPaysOnceAndOnlyWhenDone) {
    Claim(kGoldRush);
    // No reply at all is how the server answers a claim for an unfinished task.
    EXPECT_EQ(server.Wire().Count(MSG_DAILY_GET_REWARD_RES), 0);
    Claim(kMarketDay);
    Claim(kMarketDay);
    EXPECT_EQ(server.Wire().Count(MSG_DAILY_GET_REWARD_RES), 1);
    EXPECT_NE(daily.GetDailyMsgInfo(kMarketDay)->isGetReward, 0U);
    // The task is worth 15: the day goes from 20 to 35 and the week from 140 to 155. A second
    // payment would have made it 50 and 170.
    EXPECT_EQ(daily.GetDayActiveness(), 35U);
    EXPECT_EQ(daily.GetWeekActiveness(), 155U);
    EXPECT_TRUE(daily.IsCanGetDailyBox(kFirstDayChest));
    EXPECT_TRUE(daily.IsCanGetWeeklyBox(kFirstWeekChest));
    // Both requests leave before anything is settled, so the client cannot yet know of the first
    // claim, and the single reply shows that the server refuses the second.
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
    // The clock now stands one second past midnight. The server notices the new day while it is
    // being settled.
    test::Settle(server);
    EXPECT_EQ(daily.GetDailyMsgInfo(kMarketDay)->isGetReward, 0U);
    EXPECT_EQ(daily.GetDailyMsgInfo(kMarketDay)->curParam1, 0U);
    EXPECT_EQ(daily.GetDayActiveness(), 0U);
    EXPECT_EQ(daily.GetWeekActiveness(), 155U);
    // The next Monday.
    WallClock::StepFrom(kMorning + 5 * 24h);
    // The time is counted from the first morning again and not from the last step, which makes it
    // Monday at nine.
    test::Settle(server);
    EXPECT_EQ(daily.GetWeekActiveness(), 0U);
}

}  // namespace
}  // namespace wm
