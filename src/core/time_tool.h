#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/date_time.h"

namespace wm::TimeTool {

float GetNormalTimeScale();

/// Sets the engine's time scale to that multiple of the normal one.
void SetTimeScale(float factor);

/// The device's Unix time, in seconds.
double GetCurrentTime();

/// Of the device's local date; Sunday is 0.
int GetWeekDay();

/// Strictly between the two.
bool IsInTime(const DateTime& begin, const DateTime& end, const DateTime& moment);

// Durations. The examples are for 190 and for 18189 seconds.

/// "03:10" and "05:03".
std::string SecondsToTime_0000(std::uint32_t seconds);

/// "03" and "05:03".
std::string SecondsToTime_HourMin(std::uint32_t seconds);

/// "00:03:10 " and "05:03:09 ", with the blank.
std::string SecondsToTime_HourMinSec(std::uint32_t seconds);

/// "00:03:10" and "05:03:09"; whole days go in front.
std::string SecondsToTime_DayHourMinSec(std::uint32_t seconds);

/// "03:10" and "99:09": the minutes stop at 99.
std::string SecondsToTime_MinSec(std::uint32_t seconds);

/// "00:03:10" and "05:03:09"; whole days are dropped.
std::string STT_HMS(std::uint32_t seconds);

/// The largest whole unit, in words.
std::string SecondsToChineseDesc(std::uint32_t seconds);

/// Hours, minutes and seconds in words; from a day on, days, hours and minutes.
std::string SeondsToChineseDesc2(std::uint32_t seconds);

// Unix times, shown in the device's time zone.

/// "2024-03-09"
std::string SecondsToTime_YMD(std::uint32_t unixSeconds);

/// "2024/03/09 17:05"
std::string SecondsToTime_YMDHM(std::uint32_t unixSeconds);

/// "17:05": hours and minutes, despite the name.
std::string SecondsToTime_MS(std::uint32_t unixSeconds);

/// "17:05:42"
std::string SecondsToTime_HMS(std::uint32_t unixSeconds);

/// These three take their patterns from the message table.
std::string SecondsToTimeFULL(std::uint64_t unixSeconds);
std::string SecondsToTimeNY(std::uint64_t unixSeconds);
std::string SecondsToTimeMMdd(std::uint64_t unixSeconds);
/// With the pattern that the message of `key` holds.
std::string SecondsToTimeByKey(std::uint64_t unixSeconds, std::string_view key);

}  // namespace wm::TimeTool
