#pragma once

#include <cstdint>

namespace wm::bench {

/// How often this thread has called `operator new`.
std::int64_t AllocationCount();

}  // namespace wm::bench
