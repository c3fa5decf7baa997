#pragma once

#include <functional>

#include "engine/base/format.h"
#include "net/protocol_tools.h"
#include "sandbox/server/session.h"

// How a file under sandbox/features/ joins the servers. All handlers and hooks run on the server's thread.
namespace wm::sandbox {

using FrameHandler = std::function<void(Session&, const Frame&)>;
using SessionHook = void (*)(Session&);

enum class SessionEvent : int {
    Opened,
    /// A new role is given what it starts with. Nothing needs sending yet: it enters the world next.
    RoleCreated,
    /// At each login and reconnect, for each feature to send the role's state: before the enter-world
    /// message, and after it.
    BeforeEnterWorld,
    EnterWorld,
    LevelChanged,
    /// For each feature to send the objects of the role's scene, and to take them away before a change of
    /// scene.
    EnteredScene,
    LeavingScene,
    Walked,
    /// The role is still the session's, and is saved afterwards.
    LeaveWorld,
    Closed,
};

/// Runs the event's hooks, by their order and then by their files' names. An error ends only the hook that
/// threw it.
void Raise(SessionEvent event, Session& session);

/// Null when no feature handles the type.
const FrameHandler* FindHandler(MsgTypes type);

bool RegisterHandler(MsgTypes type, FrameHandler handler);
bool RegisterHook(SessionEvent event, int order, SessionHook hook);

/// How a feature's server says no to a request of the type, leaving the role as it was. The frame faults
/// answer with it.
bool RegisterRefusal(MsgTypes type, FrameHandler refusal);

/// Null when the feature has no way of saying no.
const FrameHandler* FindRefusal(MsgTypes type);

/// The refusal of a feature whose server says no by not answering.
inline const FrameHandler kLeaveUnanswered = [](Session&, const Frame&) {};

template <class Request>
FrameHandler Decoding(void (*handler)(Session&, const Request&)) {
    return [handler](Session& session, const Frame& frame) {
        const Ref<Request> request = ProtocolTools::ParseFrom<Request>(frame);
        if (!request) {
            throw Error("The request does not decode");
        }
        handler(session, *request);
    };
}

template <class Request>
bool RegisterHandler(MsgTypes type, void (*handler)(Session&, const Request&)) {
    return RegisterHandler(type, Decoding(handler));
}

template <class Request>
bool RegisterRefusal(MsgTypes type, void (*refusal)(Session&, const Request&)) {
    return RegisterRefusal(type, Decoding(refusal));
}

/// `handler` is a `void (Session&, const MSG::X&)`. A type has one handler.
#define WM_SANDBOX_HANDLER(type, handler) \
    [[maybe_unused]] static const bool kHandles##type = ::wm::sandbox::RegisterHandler(type, handler)

/// `refusal` is a `void (Session&, const MSG::X&)`, or `kLeaveUnanswered`.
#define WM_SANDBOX_REFUSAL(type, refusal) \
    [[maybe_unused]] static const bool kRefuses##type = ::wm::sandbox::RegisterRefusal(type, refusal)

/// `event` names a `SessionEvent`, and `hook` is a `void (Session&)`.
#define WM_SANDBOX_HOOK(event, hook) WM_SANDBOX_HOOK_AT(event, 0, hook)

/// The same for a hook that must run before (a negative order) or after the others.
#define WM_SANDBOX_HOOK_AT(event, order, hook)          \
    [[maybe_unused]] static const bool k##event##hook = \
        ::wm::sandbox::RegisterHook(::wm::sandbox::SessionEvent::event, order, hook)

}  // namespace wm::sandbox
