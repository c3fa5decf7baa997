#include "bench/support/allocations.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>

#include "engine/base/workers.h"
#include "engine/io/http_worker.h"

// glibc's own allocator, which the functions below stand in front of.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
}

namespace {

// Each thread counts into a slot of its own, so that counting takes no locked instruction: one would cost as
// much as the allocation itself, in both halves of every race against another library. A thread's slot
// outlives it; past the last, threads share one.
struct alignas(64) CountSlot {
    std::atomic<std::int64_t> count = 0;
};

constexpr int kCountSlots = 256;
constinit CountSlot countSlots[kCountSlots];
constinit std::atomic<int> countSlotsTaken = 0;
constinit thread_local CountSlot* countSlot = nullptr;

[[gnu::noinline]] CountSlot* TakeCountSlot() {
    const int taken = countSlotsTaken.fetch_add(1, std::memory_order_relaxed);
    countSlot = &countSlots[std::min(taken, kCountSlots - 1)];
    return countSlot;
}

// How deep this thread is in calls of the drawing driver. A phone's driver is another, and the game cannot
// change what either does inside a call.
thread_local int driverCallDepth = 0;

// Asked once a thread: each asking is a system call.
bool IsMainThread() {
    enum class Known : char { No, Yes, NotYet };
    thread_local Known isMain = Known::NotYet;
    if (isMain == Known::NotYet) {
        isMain = gettid() == getpid() ? Known::Yes : Known::No;
    }
    return isMain == Known::Yes;
}

bool IsFrameThread() {
    return IsMainThread() || wm::Workers::IsWorkerThread() || wm::HttpWorker::IsWorkerThread();
}

[[gnu::always_inline]] inline void* Noted(void* block) {
    if (wm::bench::NoteAllocated && block) [[unlikely]] {
        wm::bench::NoteAllocated(block, wm::bench::CurrentAllocatingSide());
    }
    return block;
}

[[gnu::always_inline]] inline void Count() {
    if (driverCallDepth == 0 && IsFrameThread()) {
        CountSlot* slot = countSlot ? countSlot : TakeCountSlot();
        if (slot == &countSlots[kCountSlots - 1]) [[unlikely]] {
            slot->count.fetch_add(1, std::memory_order_relaxed);
        } else {
            // Only this thread writes its slot.
            slot->count.store(slot->count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        }
    }
}

bool IsPowerOfTwo(std::size_t value) {
    return value != 0 && (value & (value - 1)) == 0;
}

}  // namespace

std::int64_t wm::bench::AllocationCount() {
    const int taken = std::min(countSlotsTaken.load(std::memory_order_relaxed), kCountSlots);
    std::int64_t count = 0;
    for (int slot = 0; slot < taken; ++slot) {
        count += countSlots[slot].count.load(std::memory_order_relaxed);
    }
    return count;
}

wm::bench::AllocatingSide wm::bench::CurrentAllocatingSide() {
    if (driverCallDepth != 0) {
        return AllocatingSide::DriverCall;
    }
    return IsFrameThread() ? AllocatingSide::Client : AllocatingSide::OtherThread;
}

wm::bench::DriverCall::DriverCall() {
    ++driverCallDepth;
}

wm::bench::DriverCall::~DriverCall() {
    --driverCallDepth;
}

// Replacing these replaces them for every library in the process; `operator new` in all its forms, aligned
// ones included, ends in one of them.
extern "C" {

void* malloc(std::size_t size) {
    Count();
    return Noted(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size) {
    Count();
    return Noted(__libc_calloc(count, size));
}

void* realloc(void* memory, std::size_t size) {
    Count();
    if (!wm::bench::NoteReleasing || !memory) [[likely]] {
        return Noted(__libc_realloc(memory, size));
    }
    const wm::bench::AllocatingSide side = wm::bench::NoteReleasing(memory);
    void* result = __libc_realloc(memory, size);
    // A block that could not grow is still there; one grown to no size was given back.
    if (void* kept = result || size == 0 ? result : memory) {
        wm::bench::NoteAllocated(kept, side);
    }
    return result;
}

void* memalign(std::size_t alignment, std::size_t size) {
    Count();
    return Noted(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Count();
    return Noted(__libc_memalign(alignment, size));
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    if (!IsPowerOfTwo(alignment) || alignment % sizeof(void*) != 0) {
        return EINVAL;
    }
    Count();
    void* result = Noted(__libc_memalign(alignment, size));
    if (!result) {
        return ENOMEM;
    }
    *memory = result;
    return 0;
}

void* valloc(std::size_t size) {
    Count();
    return Noted(__libc_valloc(size));
}

void* pvalloc(std::size_t size) {
    Count();
    return Noted(__libc_pvalloc(size));
}
}
