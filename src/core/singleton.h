#pragma once

#include <atomic>
#include <cstddef>
#include <new>

#include "engine/base/tracked.h"

namespace wm {

/// The common base of plain singletons. Being tracked, they can subscribe to events and own tasks.
class ISingleton : public Tracked {
public:
    /// Ends every singleton made so far, each to be made again on its next use, as a new process has them:
    /// for tests, between one and the next.
    static void ForgetAll();

protected:
    /// Held while a singleton is made, which may make others.
    static void LockMaking();
    static void UnlockMaking();
    static void Remember(void (*forget)());
};

/// The process-wide `T`, made on first use. Main thread only.
template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        T* const made = instance.load(std::memory_order_acquire);
        return made ? *made : Make();
    }

private:
    // Never freed, so that the order in which the process ends does not matter, and in one place, so that a
    // reference kept to it finds the one made again.
    static void* Storage() {
        alignas(T) static std::byte bytes[sizeof(T)];
        return bytes;
    }

    static T& Make() {
        LockMaking();
        T* made = instance.load(std::memory_order_relaxed);
        if (!made) {
            made = new (Storage()) T;
            instance.store(made, std::memory_order_release);
            Remember(&Forget);
        }
        UnlockMaking();
        return *made;
    }

    static void Forget() {
        if (T* const made = instance.exchange(nullptr)) {
            made->~T();
        }
    }

    static inline std::atomic<T*> instance = nullptr;
};

/// The same for the SDK framework's classes.
template <class T>
using QNSingleton = Singleton<T>;

}  // namespace wm
