// Weighs the heap by whose each block is: the client's, the driver's, made inside the client's calls of it,
// or another thread's. Only this program pays for it, on every allocation and release.
#include "bench/world/heap_shares.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <unordered_map>

extern "C" {
void* __libc_malloc(std::size_t size);
void __libc_free(void* memory);
}

namespace wm::bench {
namespace {

constexpr int kSides = 3;

/// Allocates behind the counting functions, so that keeping the table is not itself counted.
template <class T>
struct BehindTheCount {
    using value_type = T;
    BehindTheCount() = default;
    template <class U>
    explicit BehindTheCount(const BehindTheCount<U>& /*other*/) {}

    T* allocate(std::size_t count) {
        void* memory = __libc_malloc(count * sizeof(T));
        if (!memory) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t /*count*/) { __libc_free(memory); }
    friend bool operator==(const BehindTheCount& /*one*/, const BehindTheCount& /*other*/) { return true; }
};

struct Block {
    std::size_t size;
    AllocatingSide side;
};

/// The blocks that are not the client's: far fewer than the client's, which are all the others, so that the
/// side that gave a block back cannot mistake it.
using OthersBlocks = std::unordered_map<void*, Block, std::hash<void*>, std::equal_to<>,
                                        BehindTheCount<std::pair<void* const, Block>>>;

struct Shares {
    std::mutex lock;
    std::array<std::int64_t, kSides> live{};
    std::array<std::int64_t, kSides> peak{};

    /// Made at the first allocation, before any static is, and never destroyed: blocks are given back until
    /// the process ends.
    OthersBlocks& Others() {
        alignas(OthersBlocks) static std::byte room[sizeof(OthersBlocks)];
        static OthersBlocks* const others = new (room) OthersBlocks();
        return *others;
    }
};

constinit Shares shares;

int IndexOf(AllocatingSide side) {
    return static_cast<int>(side);
}

}  // namespace

void NoteAllocated(void* block, AllocatingSide side) {
    const std::size_t size = malloc_usable_size(block);
    const std::scoped_lock locked(shares.lock);
    if (side != AllocatingSide::Client) {
        shares.Others()[block] = {size, side};
    }
    const int index = IndexOf(side);
    shares.live[index] += static_cast<std::int64_t>(size);
    shares.peak[index] = std::max(shares.peak[index], shares.live[index]);
}

AllocatingSide NoteReleasing(void* block) {
    const std::size_t size = malloc_usable_size(block);
    const std::scoped_lock locked(shares.lock);
    AllocatingSide side = AllocatingSide::Client;
    if (const auto found = shares.Others().find(block); found != shares.Others().end()) {
        side = found->second.side;
        shares.Others().erase(found);
    }
    shares.live[IndexOf(side)] -= static_cast<std::int64_t>(size);
    return side;
}

HeapShare HeapShareOf(AllocatingSide side) {
    constexpr double kMegabyte = 1024.0 * 1024.0;
    const std::scoped_lock locked(shares.lock);
    const int index = IndexOf(side);
    return {static_cast<double>(shares.live[index]) / kMegabyte,
            static_cast<double>(shares.peak[index]) / kMegabyte};
}

}  // namespace wm::bench

// Every release, also through `operator delete`, ends here.
extern "C" void free(void* memory) {
    if (memory) {
        static_cast<void>(wm::bench::NoteReleasing(memory));
    }
    __libc_free(memory);
}
