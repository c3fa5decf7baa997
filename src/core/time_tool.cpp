/*
 * Formats durations and Unix times as text, and wraps the engine's clocks and time scale.
 * Durations are split by integer division, so what is left below the smallest unit shown is
 * dropped, not rounded. Unix times go through one local-time formatter, with a pattern that is
 * either fixed here or fetched from the message table by key. The functions keep no state of their
 * own; only the scale setter changes anything, and that is the engine's.
 */
#include "core/time_tool.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/clock.h"

namespace wm::TimeTool {
namespace {

constexpr std::uint32_t kMinute = 60;
constexpr std::uint32_t kHour = 60 * kMinute;
constexpr std::uint32_t kDay = 24 * kHour;

// For 18189 seconds the remainder of the hour is 189, which gives 3.
std::uint32_t MinutesOfHour(std::uint32_t seconds) {
    return seconds % kHour / kMinute;
}

std::string Pair(std::uint32_t first, std::uint32_t second) {
    return Format("{0:D2}:{1:D2}", first, second);
}

// Hours are not wrapped at a day: 90000 seconds give 25 hours. A caller that wants only the time
// within the day takes the remainder first.
std::string Clock(std::uint32_t seconds) {
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / kHour, MinutesOfHour(seconds), seconds % kMinute);
}

std::string ShowLocal(std::uint64_t unixSeconds, std::string_view pattern) {
    // Later times show as this last second, which keeps the conversion within four-digit years.
    constexpr std::uint64_t kEndOfYear9999 = 253402300799;
    return DateTime::FromUnixSeconds(std::min(unixSeconds, kEndOfYear9999)).ToString(pattern);
}

/// A missing pattern shows as its key, rather than as what the letters of the key would spell.
std::string ShowLocalByKey(std::uint64_t unixSeconds, std::string_view key) {
    const std::string pattern = MsgCfgTool::GetMessage(key);
    return pattern == key ? pattern : ShowLocal(unixSeconds, pattern);
}

}  // namespace

float GetNormalTimeScale() {
    return 1;
}

void SetTimeScale(float factor) {
    Time::SetTimeScale(GetNormalTimeScale() * factor);
}

// The fraction of a second is kept, as the duration is converted to `double` rather than to whole
// seconds.
double GetCurrentTime() {
    return std::chrono::duration<double>(WallClock::Now().time_since_epoch()).count();
}

int GetWeekDay() {
    return DateTime::Now().DayOfWeek();
}

// A moment equal to either end is outside, and so is every moment when `begin` is not before
// `end`.
bool IsInTime(const DateTime& begin, const DateTime& end, const DateTime& moment) {
    return begin < moment && moment < end;
}

// The meaning of the two numbers changes at one hour: 3599 gives "59:59" in minutes and seconds,
// 3600 gives "01:00" in hours and minutes.
std::string SecondsToTime_0000(std::uint32_t seconds) {
    return seconds < kHour ? SecondsToTime_MinSec(seconds) : SecondsToTime_HourMin(seconds);
}

std::string SecondsToTime_HourMin(std::uint32_t seconds) {
    return seconds < kHour ? ToString(MinutesOfHour(seconds), "D2")
                           : Pair(seconds / kHour, MinutesOfHour(seconds));
}

std::string SecondsToTime_HourMinSec(std::uint32_t seconds) {
    return Clock(seconds) + " ";
}

// For 90061 seconds this puts 1, the message for days and "01:01:01" together. Below a day no
// message is looked up.
std::string SecondsToTime_DayHourMinSec(std::uint32_t seconds) {
    if (seconds < kDay) {
        return Clock(seconds);
    }
    return Format("{0}{1}{2}", seconds / kDay, MsgCfgTool::GetMessage("TimeTool_3"), STT_HMS(seconds));
}

std::string SecondsToTime_MinSec(std::uint32_t seconds) {
    constexpr std::uint32_t kMostMinutes = 99;
    // Only the minutes are capped; the seconds run on. 18189 seconds are 303 minutes and 9
    // seconds, shown as "99:09".
    return Pair(std::min(seconds / kMinute, kMostMinutes), seconds % kMinute);
}

std::string STT_HMS(std::uint32_t seconds) {
    return Clock(seconds % kDay);
}

// Each unit is used up to the next one and rounds down, so 7199 seconds are described as 1 hour.
std::string SecondsToChineseDesc(std::uint32_t seconds) {
    if (seconds < kMinute) {
        return MsgCfgTool::GetMsgCfgFormat("ChineseSeconds", seconds);
    }
    if (seconds < kHour) {
        return MsgCfgTool::GetMsgCfgFormat("ChineseMinus", seconds / kMinute);
    }
    if (seconds < kDay) {
        return MsgCfgTool::GetMsgCfgFormat("ChinesHours", seconds / kHour);
    }
    return MsgCfgTool::GetMsgCfgFormat("ChineseDays", seconds / kDay);
}

std::string SeondsToChineseDesc2(std::uint32_t seconds) {
    // The hours left after whole days. Below a day that is simply all the hours, so both messages
    // can use it: 90061 seconds give 1 day, 1 hour and 1 minute.
    const std::uint32_t hours = seconds % kDay / kHour;
    if (seconds < kDay) {
        return MsgCfgTool::GetMsgCfgFormat("TimeHourMinSecond", hours, MinutesOfHour(seconds),
                                           seconds % kMinute);
    }
    return MsgCfgTool::GetMsgCfgFormat("TimeDayHourMin", seconds / kDay, hours, MinutesOfHour(seconds));
}

std::string SecondsToTime_YMD(std::uint32_t unixSeconds) {
    return ShowLocal(unixSeconds, "yyyy-MM-dd");
}

std::string SecondsToTime_YMDHM(std::uint32_t unixSeconds) {
    return ShowLocal(unixSeconds, "yyyy/MM/dd HH:mm");
}

std::string SecondsToTime_MS(std::uint32_t unixSeconds) {
    return ShowLocal(unixSeconds, "HH:mm");
}

std::string SecondsToTime_HMS(std::uint32_t unixSeconds) {
    return ShowLocal(unixSeconds, "HH:mm:ss");
}

std::string SecondsToTimeFULL(std::uint64_t unixSeconds) {
    return ShowLocalByKey(unixSeconds, "TimeTool_0");
}

std::string SecondsToTimeNY(std::uint64_t unixSeconds) {
    return ShowLocalByKey(unixSeconds, "TimeTool_1");
}

std::string SecondsToTimeMMdd(std::uint64_t unixSeconds) {
    return ShowLocalByKey(unixSeconds, "TimeTool_2");
}

std::string SecondsToTimeByKey(std::uint64_t unixSeconds, std::string_view key) {
    return ShowLocalByKey(unixSeconds, key);
}

}  // namespace wm::TimeTool
