#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/tracked.h"

namespace wm {

template <class Signature>
class Callback;

/// A stored function that may replace itself while it runs. One made with an owner is empty once the owner
/// has died. Calling an empty one does nothing when it returns nothing, and throws otherwise.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Callback> && std::is_invocable_r_v<R, F&, Args...>)
    Callback(F function) : Callback(nullptr, std::move(function)) {}

    template <class F>
        requires std::is_invocable_r_v<R, F&, Args...>
    Callback(const Tracked* owner, F function) : body(Share(std::move(function))), owner(owner) {}

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* owner, Method method)
        : Callback(owner, [owner, method](Args... args) -> R {
              return static_cast<R>((owner->*method)(std::forward<Args>(args)...));
          }) {}

    explicit operator bool() const { return body && !owner.Died(); }

    R operator()(Args... args) const {
        if (*this) {
            const auto pinnedOwner = owner.Pin();
            const auto pinnedBody = body;
            return (*pinnedBody)(std::forward<Args>(args)...);
        }
        if constexpr (!std::is_void_v<R>) {
            ThrowEmpty(__PRETTY_FUNCTION__);
        }
    }

private:
    using Function = std::function<R(Args...)>;

    static std::shared_ptr<Function> Share(Function function) {
        return function ? std::make_shared<Function>(std::move(function)) : nullptr;
    }

    std::shared_ptr<Function> body;
    Watch owner;
};

/// `Action<>`, `Action<int>`: from a lambda, `{this, lambda}` or `{this, &Class::Method}`.
template <class... Args>
using Action = Callback<void(Args...)>;

}  // namespace wm
