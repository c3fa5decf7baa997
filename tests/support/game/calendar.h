#pragma once

#include <chrono>

#include "engine/base/clock.h"

namespace wm::test {

/// Sets the calendar of the client and the sandbox a minute past the next midnight.
inline void PassMidnight() {
    using namespace std::chrono;
    const WallClock::TimePoint now = WallClock::Now();
    const auto today = floor<days>(now + WallClock::UtcOffset());
    WallClock::StepFrom(WallClock::TimePoint(today + days(1) + minutes(1) - WallClock::UtcOffset()),
                        WallClock::UtcOffset());
}

}  // namespace wm::test
