#pragma once

#include <cstdint>

namespace wm::bench {

/// How many heap allocations the threads that a frame uses, the main thread, the workers and the HTTP thread,
/// have made: every `malloc`, `calloc`, `realloc` and aligned allocation, and so every `operator new`, of
/// this program and of the libraries it uses. The sandbox's threads are not the client's and are left out,
/// and so is what the drawing driver allocates inside the client's calls of it and on threads of its own.
std::int64_t AllocationCount();

/// Whose an allocation made now on this thread is: the client's, when it is counted above; the driver's,
/// inside a call of it; else another thread's, the sandbox's or the driver's own.
enum class AllocatingSide : std::uint8_t { Client, DriverCall, OtherThread };
AllocatingSide CurrentAllocatingSide();

/// A program that weighs the heap by whose it is defines these (heap_shares.cpp); in others they are absent.
/// They are told of every block as it is made, and before it is given back, which tells whose it was: a
/// block that `realloc` moves stays its maker's.
[[gnu::weak]] void NoteAllocated(void* block, AllocatingSide side);
[[gnu::weak]] AllocatingSide NoteReleasing(void* block);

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
