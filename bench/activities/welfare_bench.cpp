/*
 * Times two costs of the activity window: turning from one welfare page to the next, and taking in
 * the activity list while the window is closed. Both runs start from the same arrangement, in
 * which the window is loaded and initialised first and the activity list, daily signs, logins and
 * growth fund then arrive as messages.
 */
#include <benchmark/benchmark.h>

#include "activities/activity_type.h"
#include "activities/window/activity_ui.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/daily_sign.pb.h"
#include "protocol/activity/growth_fund.pb.h"
#include "protocol/activity/progress_reward.pb.h"
#include "support/game/window_bench.h"

namespace wm {
namespace {

using enum eActivityType;
using Game = test::WindowBench;

constexpr eActivityType kPages[] = {eATT_AccumulateLogin, eATT_Level,      eATT_InviteFriend,
                                    eATYT_DailySign,      eATYT_MonthCard, eATT_GrowthFund};
constexpr int kFundSteps = 12;

MSG::MsgActivityInfoRes RunningEvents() {
    MSG::MsgActivityInfoRes list;
    // The growth fund has to stay last in this list, because the reward steps below are added to
    // whichever activity is at the back.
    for (const eActivityType type : {eATT_AccumulateLogin, eATT_Level, eATT_InviteFriend, eATT_GrowthFund}) {
        const auto activity = MakeRef<MSG::MsgActivityInfo>();
        activity->atyType = static_cast<std::uint32_t>(type);
        activity->isOpen = true;
        list.msgAtyInfos.push_back(activity);
    }
    for (int step = 1; step <= kFundSteps; ++step) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        entry->atyRwdId = step;
        // The conditions rise in fives, from 5 at the first step to 60 at the twelfth.
        entry->condition1 = static_cast<float>(step * 5);
        list.msgAtyInfos.back()->msgAtyRwdItem.push_back(entry);
    }
    return list;
}

// The welfare events running, with something to claim on most pages.
void Arrange(Game& game) {
    ActivityUI::Instance().CheckLoadResource();
    ActivityUI::Instance().Init();
    game.Receive(MSG_ACTIVITY_INFO_RES, RunningEvents());
    MSG::MsgDailySignSync signs;
    signs.totalSign = 9;
    game.Receive(MSG_DAILY_SIGN_INFO_SYNC, signs);
    MSG::MsgAccumulateLoginSync logins;
    logins.loginCnt = 5;
    game.Receive(MSG_ACCUMULATE_LOGIN_SYNC, logins);
    MSG::MsgGrowthFundSync fund;
    fund.isBuyed = true;
    game.Receive(MSG_GROWTHFUND_SYNC, fund);
}

// From one page to another, to the end of the frame that lays it out.
void SwitchActivityPages(benchmark::State& state) {
    Game game;
    Arrange(game);
    ActivityUI& window = ActivityUI::Instance();
    window.ShowByWelfare();
    game.Settle();
    std::size_t next = 0;
    for (auto _ : state) {
        window.ShowActivityModule(kPages[next]);
        game.Step();
        // Wraps from the last page to the first: after index 5, (5 + 1) % 6 is 0. Neighbouring
        // entries differ, so each step of the loop asks for another page than the step before.
        next = (next + 1) % std::size(kPages);
    }
}

// The red marks of every page and of the HUD's two icons, with the window closed.
void RedMarksOnActivitySync(benchmark::State& state) {
    Game game;
    Arrange(game);
    // Built once outside the loop, so that only the receiving is timed.
    const MSG::MsgActivityInfoRes list = RunningEvents();
    for (auto _ : state) {
        game.Receive(MSG_ACTIVITY_INFO_RES, list);
    }
}

// Sixty switches over six pages show each page ten times.
BENCHMARK(SwitchActivityPages)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(RedMarksOnActivitySync)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm
