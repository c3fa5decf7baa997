#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/callback.h"

namespace wm {

/// The subscriber list behind every `Event`, whatever its arguments.
class EventCore {
public:
    /// Removes every subscription of `owner`, lambdas included.
    void RemoveAll(const Tracked* owner);
    void Clear() { subscribers.reset(); }

    /// True when a living subscriber would be called.
    explicit operator bool() const;

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Subscriber {
        Watch owner;
        MethodKey method;
        std::shared_ptr<const void> action;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    void AddSubscriber(Subscriber subscriber);
    void RemoveSubscriber(const Tracked* owner, const MethodKey& method);
    bool HasSubscriber(const Tracked* owner, const MethodKey& method) const;

    // Replaced, never edited, so that a raise can hold on to it without copying.
    std::shared_ptr<const std::vector<Subscriber>> subscribers;

private:
    std::vector<Subscriber> Living() const;
};

/// Calls its subscribers in the order they were added. It raises over a snapshot, and never calls one that
/// has died. A pair added twice is called twice, and `Remove` takes one of the two away.
template <class... Args>
class Event : public EventCore {
public:
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        AddSubscriber({Watch(owner), KeyOf(method), std::make_shared<Action<Args...>>(owner, method)});
    }

    /// Subscribes a lambda for as long as `owner` lives; for good when `owner` is null.
    void Add(const Tracked* owner, Action<Args...> action) {
        AddSubscriber({Watch(owner), {}, std::make_shared<Action<Args...>>(std::move(action))});
    }

    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        RemoveSubscriber(owner, KeyOf(method));
    }

    template <class Method>
    bool Contains(const Tracked* owner, Method method) const {
        return HasSubscriber(owner, KeyOf(method));
    }

    /// An error in a subscriber ends the raise and reaches the caller.
    void operator()(Args... args) const {
        const auto snapshot = subscribers;
        if (!snapshot) {
            return;
        }
        for (const Subscriber& subscriber : *snapshot) {
            if (!subscriber.owner.Died()) {
                const auto pinned = subscriber.owner.Pin();
                (*static_cast<const Action<Args...>*>(subscriber.action.get()))(args...);
            }
        }
    }
};

}  // namespace wm
