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
    /// Raised by the gate's login, for each feature to send the player's state.
    EnterWorld,
    Closed,
};

/// Runs the event's hooks, in the order of their files' names. An error ends only the hook that threw it.
void Raise(SessionEvent event, Session& session);

/// Null when no feature handles the type.
const FrameHandler* FindHandler(MsgTypes type);

bool RegisterHandler(MsgTypes type, FrameHandler handler);
bool RegisterHook(SessionEvent event, SessionHook hook);

template <class Request>
bool RegisterHandler(MsgTypes type, void (*handler)(Session&, const Request&)) {
    return RegisterHandler(type, FrameHandler([handler](Session& session, const Frame& frame) {
                               const Ref<Request> request = ProtocolTools::ParseFrom<Request>(frame);
                               if (!request) {
                                   throw Error("The request does not decode");
                               }
                               handler(session, *request);
                           }));
}

/// `handler` is a `void (Session&, const MSG::X&)`. A type has one handler.
#define WM_SANDBOX_HANDLER(type, handler) \
    [[maybe_unused]] static const bool kHandles##type = ::wm::sandbox::RegisterHandler(type, handler)

/// `event` names a `SessionEvent`, and `hook` is a `void (Session&)`.
#define WM_SANDBOX_HOOK(event, hook)                    \
    [[maybe_unused]] static const bool k##event##hook = \
        ::wm::sandbox::RegisterHook(::wm::sandbox::SessionEvent::event, hook)

}  // namespace wm::sandbox
