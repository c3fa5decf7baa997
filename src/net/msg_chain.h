#pragma once

#include <type_traits>

#include "engine/base/event.h"
#include "net/protocol_tools.h"

namespace wm {

namespace detail {

// Declared only: they name the one parameter of a method, and so of a lambda.
template <class R, class Class, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(R (Class::*)(Parameter));
template <class R, class Class, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(R (Class::*)(Parameter) const);

/// What a handler gets of a frame, by the type of its parameter.
inline const Frame& ArgumentFor(std::type_identity<Frame>, const Frame& frame) {
    return frame;
}

/// A record that no handler kept is decoded into again, so that a steady stream of one message, such as the
/// walks of the players around, allocates nothing.
template <class T>
Ref<T> ArgumentFor(std::type_identity<Ref<T>>, const Frame& frame) {
    thread_local Ref<T> spare;
    if (!spare || spare.Shared().use_count() > 1) {
        spare = MakeRef<T>();
    } else {
        *spare = T();
    }
    return DecodeRecord(frame.Body(), *spare) ? spare : nullptr;
}

void ReportUndecoded(const Frame& frame);

/// Calls `handler` with what it takes of the frame; a record that does not decode reaches no handler.
template <class Parameter, class Handler>
void CallWith(const Frame& frame, Handler&& handler) {
    decltype(auto) argument = ArgumentFor(std::type_identity<Parameter>(), frame);
    if constexpr (!std::is_same_v<Parameter, Frame>) {
        if (!argument) {
            ReportUndecoded(frame);
            return;
        }
    }
    handler(argument);
}

}  // namespace detail

/// The handlers of one message type. A handler is a method or a lambda, and takes one of:
/// - `Ref<MSG::X>`: its own copy of the record, never empty. A frame whose body does not decode changes
///   nothing: it reaches no such handler;
/// - `const Frame&`;
/// - nothing.
class MsgChain : public Event<const Frame&> {
public:
    /// The handler lasts until it is removed or `owner` dies. A lambda's owner may be null.
    template <class Owner, class Handler>
    void Add(Owner owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            AddHandler(owner, KeyOf(handler), [owner, handler](const Frame& frame) {
                if constexpr (std::is_invocable_v<Handler, Owner>) {
                    (owner->*handler)();
                } else {
                    using Parameter = decltype(detail::ParameterOf(handler));
                    detail::CallWith<Parameter>(frame, [&](auto&& argument) { (owner->*handler)(argument); });
                }
            });
        } else {
            AddHandler(owner, {}, [handler](const Frame& frame) mutable {
                if constexpr (std::is_invocable_v<Handler&>) {
                    handler();
                } else {
                    using Parameter = decltype(detail::ParameterOf(&Handler::operator()));
                    detail::CallWith<Parameter>(frame, handler);
                }
            });
        }
    }

private:
    void AddHandler(const Tracked* owner, const MethodKey& method, std::function<void(const Frame&)> handler);
};

}  // namespace wm
