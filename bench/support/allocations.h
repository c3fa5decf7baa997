#pragma once

#include <cstdint>

namespace wm::bench {

/// How many heap allocations the threads that run frames, the main thread and the workers, have made: every
/// `malloc`, `calloc`, `realloc` and aligned allocation, and so every `operator new`, of this program and of
/// the libraries it uses. The sandbox's threads are not the client's and are left out, and so is what the
/// software drawing driver allocates itself inside a draw call.
std::int64_t AllocationCount();

}  // namespace wm::bench
