/*
 * Drives TimeMgr by hand: the tests set WallClock, call Run and read the letters that each
 * listener collected. The clock is set before Init, because the events that follow are judged from
 * that moment.
 */
#include "core/time_mgr.h"

#include <gtest/gtest.h>

#include "engine/base/callback.h"
#include "engine/base/clock.h"

namespace wm {
namespace {

using namespace std::chrono_literals;

struct Listener : Tracked, ITimeModule {
    void OnTimeEvent(eTimeEventType eTET) override {
        // The enum value picks the letter, 0 to 3 for s, m, h and d. It is recorded before onEvent
        // runs, so a callback that unregisters its listener does not lose it.
        heard += "smhd"[static_cast<int>(eTET)];
        onEvent();
    }

    std::string heard;
    Action<> onEvent;
};

void SetLocalTime(std::chrono::milliseconds time) {
    // The half hour keeps local hours apart from UTC hours: 11:00 local is 05:30 UTC. Times beyond
    // 24h fall on later days.
    constexpr auto kOffset = 5h + 30min;
    WallClock::StepFrom(std::chrono::sys_days(2030y / 1 / 1) + time - kOffset, kOffset);
}

TEST(TimeMgr, EventsFollowTheLocalClockAndWaitOutOneSetBack) {
    TimeMgr manager;
    Listener listener;
    manager.RegisterTimeModule(&listener);
    // The second registration adds nothing; every event below is heard once.
    manager.RegisterTimeModule(&listener);
    SetLocalTime(10h + 59min + 59500ms);
    manager.Init();

    // An event comes once its boundary is passed, not at 11:00:00.000 itself, and a jump gives one
    // of each kind however many it skips. After the clock falls back from 24h to 9h, nothing is
    // heard until it passes the next second beyond the old moment, at 24h + 1001ms.
    const std::pair<std::chrono::milliseconds, const char*> steps[] = {
        {11h, ""},          {11h + 1ms, "smh"},  {11h + 999ms, ""},        {11h + 1001ms, "s"},
        {11h + 5min, "sm"}, {24h + 1ms, "smhd"}, {9h + 10ms, ""},          {9h + 1010ms, ""},
        {23h + 59min, ""},  {24h + 1001ms, "s"}, {24h + 1min + 1ms, "sm"}, {72h + 5ms, "smhd"},
    };
    for (const auto& [time, expected] : steps) {
        SetLocalTime(time);
        manager.Run();
        EXPECT_EQ(std::exchange(listener.heard, ""), expected) << time.count();
    }
}

TEST(TimeMgr, ChangesDuringDeliveryCostNobodyAnEvent) {
    TimeMgr manager;
    Listener leaves;
    Listener rejoins;
    Listener late;
    auto dies = std::make_unique<Listener>();
    // All of this happens within the first delivery. late already hears that event, and dies is
    // destroyed while still registered, before its turn comes.
    leaves.onEvent = [&] {
        manager.UnRegisterTimeModule(&leaves);
        manager.RegisterTimeModule(&late);
        dies.reset();
    };
    rejoins.onEvent = [&] {
        // Leaving and rejoining during a delivery must not earn the same event twice: two runs
        // give ss.
        manager.UnRegisterTimeModule(&rejoins);
        manager.RegisterTimeModule(&rejoins);
    };
    for (Listener* listener : {&leaves, &rejoins, dies.get()}) {
        manager.RegisterTimeModule(listener);
    }
    SetLocalTime(1ms);
    manager.Init();
    for (const auto time : {1001ms, 2001ms}) {
        SetLocalTime(time);
        manager.Run();
    }
    EXPECT_EQ(leaves.heard, "s");
    EXPECT_EQ(rejoins.heard, "ss");
    EXPECT_EQ(late.heard, "ss");
}

}  // namespace
}  // namespace wm
