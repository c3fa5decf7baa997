#include "engine/base/tracked.h"

#include <cstddef>
#include <new>
#include <utility>

namespace wm {
namespace {

// Every object that a handle, an event or a task watches gets one life block, and a window's layout or a long
// list's rows make them by the thousand at once: they are cut from chunks, and a freed one waits for the next
// on the thread that freed it. Chunks are never given back, as watched objects come and go at a steady rate.
constexpr std::size_t kLifeBlock = 32;
constexpr std::size_t kLivesAChunk = 256;

struct FreeLife {
    FreeLife* next;
};

struct LifePool {
    FreeLife* free = nullptr;
    std::byte* unused = nullptr;
    std::byte* end = nullptr;
    /// Each chunk's first block points at the chunk before, so that every chunk stays reachable.
    void* chunks = nullptr;

    void* Take() {
        if (free) {
            return std::exchange(free, free->next);
        }
        if (unused == end) {
            auto* const chunk = static_cast<std::byte*>(::operator new(kLifeBlock * kLivesAChunk));
            chunks = new (chunk) void*(chunks);
            unused = chunk + kLifeBlock;
            end = chunk + kLifeBlock * kLivesAChunk;
        }
        return std::exchange(unused, unused + kLifeBlock);
    }

    void Give(void* block) { free = new (block) FreeLife{free}; }
};

constinit thread_local LifePool lifePool;

template <class T>
struct LifeAllocator {
    using value_type = T;

    LifeAllocator() = default;
    template <class U>
    LifeAllocator(const LifeAllocator<U>&) {}

    T* allocate(std::size_t count) {
        if (sizeof(T) * count <= kLifeBlock) {
            return static_cast<T*>(lifePool.Take());
        }
        return static_cast<T*>(::operator new(sizeof(T) * count));
    }

    void deallocate(T* block, std::size_t count) noexcept {
        if (sizeof(T) * count <= kLifeBlock) {
            lifePool.Give(block);
        } else {
            ::operator delete(block);
        }
    }

    template <class U>
    bool operator==(const LifeAllocator<U>&) const {
        return true;
    }
};

std::shared_ptr<const Tracked*> NewLife(const Tracked* object) {
    return std::allocate_shared<const Tracked*>(LifeAllocator<const Tracked*>(), object);
}

}  // namespace

Watch::Watch(const Tracked* object) {
    if (!object) {
        return;
    }
    if (!object->self) {
        object->self = NewLife(object);
    }
    target = object->self;
}

std::shared_ptr<const void> Watch::Pin() const {
    return Alive() ? (*target)->weak_from_this().lock() : nullptr;
}

Tracked::~Tracked() {
    if (self) {
        *self = nullptr;
    }
}

void Tracked::EndLifetime() {
    if (!self) {
        self = NewLife(nullptr);
    }
    *self = nullptr;
}

}  // namespace wm
