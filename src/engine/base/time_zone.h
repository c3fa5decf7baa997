#pragma once

#include <chrono>
#include <cstdint>

namespace wm::WallClock {

/// What local time is ahead of UTC at that moment, which summer time can make differ from now.
std::chrono::seconds UtcOffsetAt(std::int64_t unixSeconds);

}  // namespace wm::WallClock
