#pragma once

#include "engine/base/tracked.h"

namespace wm {

/// The common base of plain singletons. Being tracked, they can subscribe to events and own tasks.
class ISingleton : public Tracked {};

/// The process-wide `T`, made on first use. Main thread only.
template <class T>
class Singleton : public ISingleton {
public:
    /// Never destroyed, so that the order in which the process ends does not matter.
    static T& Instance() {
        static T& instance = *new T;
        return instance;
    }
};

/// The same for the SDK framework's classes.
template <class T>
using QNSingleton = Singleton<T>;

}  // namespace wm
