#pragma once

#include <utility>

#include "engine/base/callback.h"

namespace wm {

/// Keeps two objects in opposite states, such as a pair of panels of which one is shown.
template <class T>
class PWMutex final {
public:
    PWMutex(T obj1, T obj2, Action<T, bool> lockAction)
        : obj1(std::move(obj1)), obj2(std::move(obj2)), lockAction(std::move(lockAction)) {}

    void Lock() const { InternalImpl(true); }
    void Unlock() const { InternalImpl(false); }

private:
    void InternalImpl(bool lock) const {
        lockAction(obj1, lock);
        lockAction(obj2, !lock);
    }

    T obj1;
    T obj2;
    Action<T, bool> lockAction;
};

}  // namespace wm
