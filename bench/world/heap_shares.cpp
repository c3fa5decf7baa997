// Weighs the heap by whose each block is: the client's, the driver's, made inside the client's calls of it,
// or another thread's. Only this program pays for it, on every allocation and release.
#include "bench/world/heap_shares.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <unordered_map>

extern "C" {
void __libc_free(void* memory);
}

namespace wm::bench {
namespace {

constexpr int kSides = 3;

/// Takes the table's memory straight from the system, outside the heap that it weighs: its buckets double as
/// the other sides' blocks peak and never shrink, which the heap's figures would read as the game's growth.
/// Nodes, all of one size, are carved from slabs and kept on a free list. Only called under the shares' lock.
class OutsideTheHeap {
public:
    static void* Take(std::size_t bytes) {
        if (bytes > kNodeBytes) {
            return Map(bytes);
        }
        if (!freeNodes) {
            Carve();
        }
        FreeNode* node = freeNodes;
        freeNodes = node->next;
        return node;
    }

    static void Give(void* memory, std::size_t bytes) {
        if (bytes > kNodeBytes) {
            munmap(memory, bytes);
            return;
        }
        auto* node = static_cast<FreeNode*>(memory);
        node->next = freeNodes;
        freeNodes = node;
    }

private:
    struct FreeNode {
        FreeNode* next;
    };

    static constexpr std::size_t kNodeBytes = 64;
    static constexpr std::size_t kSlabBytes = 1 << 20;

    static void* Map(std::size_t bytes) {
        void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            throw std::bad_alloc();
        }
        return memory;
    }

    static void Carve() {
        auto* slab = static_cast<std::byte*>(Map(kSlabBytes));
        for (std::size_t offset = 0; offset + kNodeBytes <= kSlabBytes; offset += kNodeBytes) {
            Give(slab + offset, kNodeBytes);
        }
    }

    static constinit inline FreeNode* freeNodes = nullptr;
};

template <class T>
struct BehindTheCount {
    using value_type = T;
    BehindTheCount() = default;
    template <class U>
    explicit BehindTheCount(const BehindTheCount<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(OutsideTheHeap::Take(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) { OutsideTheHeap::Give(memory, count * sizeof(T)); }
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
