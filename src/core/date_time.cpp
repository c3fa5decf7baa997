/*
 * Holds a moment as local time, takes it apart into calendar fields and spells it by a pattern.
 * Unix seconds become local once, when the object is made; the getters then work without a time
 * zone. Dates are read from the day's midnight, and times from what has passed since.
 */
#include "core/date_time.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <limits>

#include "engine/base/clock.h"
#include "engine/base/time_zone.h"

namespace wm {

namespace chrono = std::chrono;

// Parts past their range carry over instead of failing: 30 February 2024 becomes 1 March, and hour
// 24 the next midnight.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : moment(chrono::local_days(chrono::year(year) / month / day) + chrono::hours(hour) +
             chrono::minutes(minute) + chrono::seconds(second)) {}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // The offset is looked up for the given instant, as it can differ from today's, for example
    // across summer time.
    return DateTime(chrono::local_seconds(chrono::seconds(seconds) + WallClock::UtcOffsetAt(seconds)));
}

DateTime DateTime::Now() {
    return FromUnixSeconds(chrono::floor<chrono::seconds>(WallClock::Now()).time_since_epoch().count());
}

chrono::local_days DateTime::Midnight() const {
    // Floor rounds down before 1970 too, so the time since midnight is never negative: one second
    // before the epoch reads 23:59:59.
    return chrono::floor<chrono::days>(moment);
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(Midnight()).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(chrono::year_month_day(Midnight()).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(chrono::year_month_day(Midnight()).day());
}

int DateTime::Hour() const {
    return chrono::hh_mm_ss(moment - Midnight()).hours().count();
}

int DateTime::Minute() const {
    return chrono::hh_mm_ss(moment - Midnight()).minutes().count();
}

int DateTime::Second() const {
    return chrono::hh_mm_ss(moment - Midnight()).seconds().count();
}

int DateTime::DayOfWeek() const {
    return chrono::weekday(Midnight()).c_encoding();
}

int DateTime::TimeOfDay() const {
    return (moment - Midnight()).count();
}

namespace {

// A list spells a time on each of its rows: the digits go down without a formatter.
std::string Padded(int number, std::size_t length) {
    // The sign counts towards the width: -5 at length 4 becomes "-005".
    if (number < 0) {
        return fmt::format("{:0{}}", number, length);
    }
    std::array<char, std::numeric_limits<int>::digits10 + 1> digits{};
    const auto count = static_cast<std::size_t>(
        std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr - digits.data());
    // The length is a minimum, and the comparison keeps the unsigned subtraction from wrapping:
    // 2024 at length 3 stays "2024".
    std::string text(length > count ? length - count : 0, '0');
    text.append(digits.data(), count);
    return text;
}

}  // namespace

std::string DateTime::SpellRun(char letter, std::size_t length) const {
    constexpr int kYearsPerCentury = 100;
    switch (letter) {
        case 'y':
            // In 2005, "y" gives "5", "yy" gives "05" and "yyyy" gives "2005".
            return Padded(length <= 2 ? Year() % kYearsPerCentury : Year(), length);
        case 'M':
            return Padded(Month(), length);
        case 'd':
            return Padded(Day(), length);
        case 'H':
            return Padded(Hour(), length);
        case 'h':
            // Hours 0 and 12 both give 12, and 13 gives 1.
            return Padded(chrono::make12(chrono::hours(Hour())).count(), length);
        case 'm':
            return Padded(Minute(), length);
        case 's':
            return Padded(Second(), length);
        default:
            return std::string(length, letter);
    }
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const char letter = pattern[at];
        if (letter == '\\') {
            // A backslash that ends the pattern adds nothing, as the substring is then empty.
            text += pattern.substr(at + 1, 1);
            at += 2;
        } else if (letter == '\'' || letter == '"') {
            // A quote without a partner runs to the end of the pattern.
            const std::size_t closing = std::min(pattern.find(letter, at + 1), pattern.size());
            text += pattern.substr(at + 1, closing - at - 1);
            at = closing + 1;
        } else {
            // Cuts "yyyy-MM" into "yyyy", "-" and "MM"; the dash comes back unchanged.
            const std::size_t end = std::min(pattern.find_first_not_of(letter, at), pattern.size());
            text += SpellRun(letter, end - at);
            at = end;
        }
    }
    return text;
}

}  // namespace wm
