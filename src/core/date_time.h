#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace wm {

/// A date and a time of day as a calendar shows them, to the second. It knows no time zone.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// That moment in the device's time zone.
    static DateTime FromUnixSeconds(std::int64_t seconds);

    /// By the device's clock; `ServerTimeMgr::GetDateTime` goes by the server's.
    static DateTime Now();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    /// Sunday is 0.
    int DayOfWeek() const;

    /// Seconds since midnight.
    int TimeOfDay() const;

    /// Replaces runs of y, M, d, H, h, m and s with numbers, padded to the run's length ("yy" is the year
    /// within its century). Text in quotes, or a character after a backslash, stands for itself.
    std::string ToString(std::string_view pattern) const;

    DateTime operator+(std::chrono::seconds span) const { return DateTime(moment + span); }
    std::chrono::seconds operator-(const DateTime& earlier) const { return moment - earlier.moment; }
    auto operator<=>(const DateTime& other) const = default;

private:
    explicit DateTime(std::chrono::local_seconds moment) : moment(moment) {}

    std::chrono::local_days Midnight() const;
    std::string SpellRun(char letter, std::size_t length) const;

    std::chrono::local_seconds moment{};
};

}  // namespace wm
