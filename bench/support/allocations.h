#pragma once

#include <cstdint>

namespace wm::bench {

/// How many heap allocations the threads that a frame uses, the main thread, the workers and the HTTP thread,
/// have made: every `malloc`, `calloc`, `realloc` and aligned allocation, and so every `operator new`, of
/// this program and of the libraries it uses. The sandbox's threads are not the client's and are left out,
/// and so is what the drawing driver allocates inside the client's calls of it and on threads of its own.
std::int64_t AllocationCount();

/// Marks a call of the drawing driver on this thread while it lasts: what is allocated inside it is the
/// driver's (driver_calls.cpp).
class DriverCall {
public:
    DriverCall();
    DriverCall(const DriverCall&) = delete;
    DriverCall& operator=(const DriverCall&) = delete;
    ~DriverCall();
};

}  // namespace wm::bench
