#pragma once

#include <cstddef>

namespace wm {

/// Small blocks that are freed and asked for again at a steady rate, such as the frames of tasks: a freed
/// block is kept for the next of its size, so that a game at rest allocates nothing. Each thread keeps its
/// own, and only a few of each size.
namespace RecycledBlocks {

void* Allocate(std::size_t size);

/// `size` is the one it was allocated with.
void Free(void* block, std::size_t size) noexcept;

}  // namespace RecycledBlocks

/// An allocator over them, for `std::allocate_shared`.
template <class T>
struct Recycling {
    using value_type = T;

    Recycling() = default;
    template <class U>
    Recycling(const Recycling<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(RecycledBlocks::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { RecycledBlocks::Free(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const Recycling<U>&) const {
        return true;
    }
};

}  // namespace wm
