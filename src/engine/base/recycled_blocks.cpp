#include "engine/base/recycled_blocks.h"

#include <array>
#include <new>
#include <utility>

namespace wm::RecycledBlocks {
namespace {

constexpr std::size_t kStep = 64;
constexpr std::size_t kLargest = 2048;
constexpr std::size_t kSizes = kLargest / kStep;

// Enough for the tasks of a busy frame; a burst beyond it goes back to the heap.
constexpr int kKeptOfASize = 64;

// A shelf that runs dry is filled with this many at once, so that a few more tasks than ever before at once,
// as when a window closes while a delay runs, are no longer a reason to allocate.
constexpr int kRefill = 16;

struct FreeBlock {
    FreeBlock* next;
};

struct Shelf {
    FreeBlock* first = nullptr;
    int count = 0;
};

class Shelves {
public:
    Shelves() { isOpen = true; }
    Shelves(const Shelves&) = delete;
    Shelves& operator=(const Shelves&) = delete;

    ~Shelves() {
        isOpen = false;
        for (Shelf& shelf : shelves) {
            while (shelf.first) {
                ::operator delete(std::exchange(shelf.first, shelf.first->next));
            }
        }
    }

    Shelf& Of(std::size_t size) { return shelves[(size - 1) / kStep]; }

    /// False once the thread's shelves are gone, as for a block that a static's destructor frees.
    static bool IsOpen() { return isOpen; }

private:
    static thread_local bool isOpen;
    std::array<Shelf, kSizes> shelves{};
};

thread_local bool Shelves::isOpen = false;

Shelves& TheShelves() {
    thread_local Shelves shelves;
    return shelves;
}

void Shelve(Shelf& shelf, void* block) {
    shelf.first = new (block) FreeBlock{shelf.first};
    ++shelf.count;
}

std::size_t Rounded(std::size_t size) {
    return (size + kStep - 1) / kStep * kStep;
}

}  // namespace

void* Allocate(std::size_t size) {
    if (size == 0 || size > kLargest) {
        return ::operator new(size);
    }
    Shelf& shelf = TheShelves().Of(size);
    if (!shelf.first) {
        for (int count = 0; count < kRefill; ++count) {
            Shelve(shelf, ::operator new(Rounded(size)));
        }
    }
    --shelf.count;
    return std::exchange(shelf.first, shelf.first->next);
}

void Free(void* block, std::size_t size) noexcept {
    if (!block) {
        return;
    }
    if (size == 0 || size > kLargest || !Shelves::IsOpen()) {
        ::operator delete(block);
        return;
    }
    Shelf& shelf = TheShelves().Of(size);
    if (shelf.count >= kKeptOfASize) {
        ::operator delete(block);
        return;
    }
    Shelve(shelf, block);
}

}  // namespace wm::RecycledBlocks
