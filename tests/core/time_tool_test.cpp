/*
 * Fixes the exact text that the formatters give for durations in seconds and for dates in the
 * local zone.
 */
#include "core/time_tool.h"

#include <gtest/gtest.h>

#include "support/game/tables.h"

namespace wm {
namespace {

using namespace std::chrono_literals;
using namespace TimeTool;

TEST(TimeTool, ShowsDurations) {
    test::LoadSampleTables({"Message"});
    // The cases sit on the points where a format changes. SecondsToTime_0000 turns from minutes
    // and seconds to hours and minutes at 3600, so 01:00 there means an hour. SecondsToTime_MinSec
    // holds its minutes at 99, so 6000 s, or 100 minutes, gives 99:00. STT_HMS drops whole days:
    // 90000 s is 25 hours and shows 01:00:00.
    const struct {
        std::string (*show)(std::uint32_t);
        std::uint32_t seconds;
        const char* text;
    } cases[] = {
        {SecondsToTime_0000, 3599, "59:59"},
        {SecondsToTime_0000, 3600, "01:00"},
        {SecondsToTime_0000, 360000, "100:00"},
        {SecondsToTime_HourMin, 59, "00"},
        {SecondsToTime_HourMin, 3660, "01:01"},
        {SecondsToTime_HourMinSec, 18189, "05:03:09 "},
        {SecondsToTime_DayHourMinSec, 86399, "23:59:59"},
        {SecondsToTime_DayHourMinSec, 90000, "1d+01:00:00"},
        {SecondsToTime_MinSec, 5999, "99:59"},
        {SecondsToTime_MinSec, 6000, "99:00"},
        {STT_HMS, 90000, "01:00:00"},
        {SecondsToChineseDesc, 59, "59 s"},
        {SecondsToChineseDesc, 60, "1 min"},
        {SecondsToChineseDesc, 86399, "23 h"},
        {SecondsToChineseDesc, 86400, "1 d"},
        {SeondsToChineseDesc2, 18189, "5h 3m 9s"},
        {SeondsToChineseDesc2, 90060, "1d 1h 1m"},
    };
    for (const auto& [show, seconds, text] : cases) {
        EXPECT_EQ(show(seconds), text) << seconds;
    }
}

TEST(TimeTool, ShowsDatesInTheDevicesZone) {
    constexpr std::uint32_t kTuesdayNightInUtc = 1'700'000'000;
    // 22:13:20 UTC on Tuesday the 14th is 06:13:20 on Wednesday the 15th at an offset of 8 hours,
    // hence weekday 3. GetWeekDay takes no argument, so the clock has to be set first.
    WallClock::StepFrom(WallClock::TimePoint(std::chrono::seconds(kTuesdayNightInUtc)), 8h);
    EXPECT_EQ(SecondsToTime_YMDHM(kTuesdayNightInUtc), "2023/11/15 06:13");
    EXPECT_EQ(SecondsToTime_HMS(kTuesdayNightInUtc), "06:13:20");
    EXPECT_EQ(GetWeekDay(), 3);
    // Quoted letters and the escaped m are copied as they stand, and a quote left open runs to the
    // end of the format. A single h counts to 12, so 17 shows as 5.
    EXPECT_EQ(DateTime(2024, 3, 9, 17, 5).ToString("yy年M月d日 h'h'mm\\m 'open"), "24年3月9日 5h05m open");
}

}  // namespace
}  // namespace wm
