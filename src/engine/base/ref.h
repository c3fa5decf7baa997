#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/error.h"

namespace wm {

/// Shared ownership. May be empty; `->` on an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<T> shared) : shared(std::move(shared)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : shared(other.Shared()) {}

    T* operator->() const {
        if (!shared) {
            ThrowEmpty(__PRETTY_FUNCTION__);
        }
        return shared.get();
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return shared != nullptr; }
    bool operator==(const Ref& other) const = default;

    T* Get() const { return shared.get(); }
    const std::shared_ptr<T>& Shared() const { return shared; }

    /// The same object as a `U`, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(shared));
    }

private:
    std::shared_ptr<T> shared;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

/// A back-reference to something held by `Ref`. For a `Tracked` object, `Handle` is handier.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(const Ref<T>& ref) : weak(ref.Shared()) {}

    Ref<T> Lock() const { return Ref<T>(weak.lock()); }

private:
    std::weak_ptr<T> weak;
};

}  // namespace wm

template <class T>
struct std::hash<wm::Ref<T>> {
    std::size_t operator()(const wm::Ref<T>& ref) const { return std::hash<T*>()(ref.Get()); }
};
