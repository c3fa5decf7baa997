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

/// What a callback made from it holds nothing: a null function or an empty `std::function`.
template <class F>
inline constexpr bool kMayBeEmpty = std::is_pointer_v<F> || std::is_member_pointer_v<F>;
template <class Signature>
inline constexpr bool kMayBeEmpty<std::function<Signature>> = true;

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
            return pinnedBody->Call(std::forward<Args>(args)...);
        }
        if constexpr (!std::is_void_v<R>) {
            ThrowEmpty(__PRETTY_FUNCTION__);
        }
    }

private:
    struct Body {
        virtual ~Body() = default;
        virtual R Call(Args... args) const = 0;
    };

    // The function lies in the block of its count, so that a lambda costs one allocation whatever it holds.
    template <class F>
    struct Holder final : Body {
        explicit Holder(F function) : function(std::move(function)) {}
        R Call(Args... args) const override {
            if constexpr (std::is_void_v<R>) {
                function(std::forward<Args>(args)...);
            } else {
                return function(std::forward<Args>(args)...);
            }
        }
        mutable F function;
    };

    template <class F>
    static std::shared_ptr<const Body> Share(F function) {
        if constexpr (kMayBeEmpty<F>) {
            if (!function) {
                return nullptr;
            }
        }
        return std::make_shared<Holder<F>>(std::move(function));
    }

    std::shared_ptr<const Body> body;
    Watch owner;
};

/// `Action<>`, `Action<int>`: from a lambda, `{this, lambda}` or `{this, &Class::Method}`.
template <class... Args>
using Action = Callback<void(Args...)>;

}  // namespace wm
