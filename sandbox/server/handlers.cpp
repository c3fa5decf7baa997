#include "sandbox/server/handlers.h"

namespace wm::sandbox {
namespace {

std::unordered_map<MsgTypes, FrameHandler>& Handlers() {
    static std::unordered_map<MsgTypes, FrameHandler> handlers;
    return handlers;
}

std::multimap<SessionEvent, SessionHook>& Hooks() {
    static std::multimap<SessionEvent, SessionHook> hooks;
    return hooks;
}

}  // namespace

void Raise(SessionEvent event, Session& session) {
    const auto [first, last] = Hooks().equal_range(event);
    for (auto hook = first; hook != last; ++hook) {
        Guard("sandbox " + EnumName(event), [&] { hook->second(session); });
    }
}

const FrameHandler* FindHandler(MsgTypes type) {
    const auto found = Handlers().find(type);
    return found == Handlers().end() ? nullptr : &found->second;
}

bool RegisterHandler(MsgTypes type, FrameHandler handler) {
    if (!Handlers().emplace(type, std::move(handler)).second) {
        throw Error(Format("The sandbox has two handlers for {0}", type));
    }
    return true;
}

bool RegisterHook(SessionEvent event, SessionHook hook) {
    Hooks().emplace(event, hook);
    return true;
}

}  // namespace wm::sandbox
