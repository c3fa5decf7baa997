#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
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
    void Clear() {
        subscribers.reset();
        count = 0;
    }

    /// True when a living subscriber would be called.
    explicit operator bool() const;

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Subscriber {
        Watch owner;
        MethodKey method;
        /// A lambda, as an `Action` of the event's arguments; empty for a method.
        std::shared_ptr<const void> action;
        /// A method is called on `target` through `call`, so that a subscription allocates nothing of its
        /// own: rows of a long list subscribe their controls by the hundred.
        const void* target = nullptr;
        void (*call)() = nullptr;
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

    // Replaced, never edited, so that a raise can hold on to it without copying. One block, its count with
    // it, as most events have a subscriber or two.
    std::shared_ptr<const Subscriber[]> subscribers;
    std::size_t count = 0;

private:
    std::span<const Subscriber> All() const { return {subscribers.get(), count}; }
    std::vector<Subscriber> Living() const;
    void Replace(std::span<const Subscriber> next);
};

/// Calls its subscribers in the order they were added. It raises over a snapshot, and never calls one that
/// has died. A pair added twice is called twice, and `Remove` takes one of the two away.
template <class... Args>
class Event : public EventCore {
public:
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        AddSubscriber({Watch(owner), KeyOf(method), nullptr, owner,
                       reinterpret_cast<void (*)()>(&CallMethod<Owner, Method>)});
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
        for (const Subscriber& subscriber : std::span(snapshot.get(), count)) {
            if (subscriber.owner.Died()) {
                continue;
            }
            const auto pinned = subscriber.owner.Pin();
            if (subscriber.call) {
                reinterpret_cast<void (*)(const Subscriber&, Args...)>(subscriber.call)(subscriber, args...);
            } else {
                (*static_cast<const Action<Args...>*>(subscriber.action.get()))(args...);
            }
        }
    }

private:
    template <class Owner, class Method>
    static void CallMethod(const Subscriber& subscriber, Args... args) {
        Method method;
        std::memcpy(&method, subscriber.method.data(), sizeof(Method));
        (static_cast<Owner*>(const_cast<void*>(subscriber.target))->*method)(std::forward<Args>(args)...);
    }
};

}  // namespace wm
