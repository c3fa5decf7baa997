#pragma once

#include <concepts>
#include <cstddef>
#include <functional>

#include "engine/base/tracked.h"

namespace wm {

/// Points at a node, a component or any other `Tracked` object without owning it. Tests false once that is
/// destroyed; `->` then throws. `T` may be incomplete where the handle is only stored or copied.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object(object), watch(object) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : object(other.Get()), watch(other.watch) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Ref<U>& ref) : Handle(ref.Get()) {}

    T* operator->() const {
        if (!watch.Alive()) {
            ThrowEmpty(__PRETTY_FUNCTION__);
        }
        return object;
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return watch.Alive(); }

    /// Dead handles equal each other and `nullptr`.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

    /// The object, or null once it is destroyed. Not to be stored.
    T* Get() const { return watch.Alive() ? object : nullptr; }

    /// The same object as a `U`, or empty when it is none.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    template <class U>
    friend class Handle;
    friend struct std::hash<Handle>;

    T* object = nullptr;
    Watch watch;
};

}  // namespace wm

// Hashes the address the handle was made with, so a key can still be removed after its object has died.
template <class T>
struct std::hash<wm::Handle<T>> {
    std::size_t operator()(const wm::Handle<T>& handle) const { return std::hash<T*>()(handle.object); }
};
