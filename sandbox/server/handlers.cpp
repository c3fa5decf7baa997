/*
 * Holds the process-wide tables of handlers, refusals and hooks, which features fill during static
 * initialisation and the server reads as requests and session events come in. A type has at most
 * one handler and one refusal, while an event may have many hooks.
 */
#include "sandbox/server/handlers.h"

namespace wm::sandbox {
namespace {

// A local static exists by the time any file's registration needs it, whatever the order of
// initialisation.
std::unordered_map<MsgTypes, FrameHandler>& Handlers() {
    static std::unordered_map<MsgTypes, FrameHandler> handlers;
    return handlers;
}

std::unordered_map<MsgTypes, FrameHandler>& Refusals() {
    static std::unordered_map<MsgTypes, FrameHandler> refusals;
    return refusals;
}

using OrderedHooks = std::multimap<int, SessionHook>;

std::map<SessionEvent, OrderedHooks>& Hooks() {
    static std::map<SessionEvent, OrderedHooks> hooks;
    return hooks;
}

}  // namespace

void Raise(SessionEvent event, Session& session) {
    const auto hooks = Hooks().find(event);
    if (hooks == Hooks().end()) {
        return;
    }
    // The multimap sorts by order: hooks at -1, 0 and 0 run in that sequence, equals as
    // registered.
    for (const auto& hook : hooks->second) {
        Guard("sandbox " + EnumName(event), [&] { hook.second(session); });
    }
}

const FrameHandler* FindHandler(MsgTypes type) {
    const auto found = Handlers().find(type);
    // The pointer stays valid through later registrations, as map elements do not move.
    return found == Handlers().end() ? nullptr : &found->second;
}

bool RegisterHandler(MsgTypes type, FrameHandler handler) {
    if (!Handlers().emplace(type, std::move(handler)).second) {
        throw Error(Format("The sandbox has two handlers for {0}", type));
    }
    return true;
}

const FrameHandler* FindRefusal(MsgTypes type) {
    const auto found = Refusals().find(type);
    return found == Refusals().end() ? nullptr : &found->second;
}

bool RegisterRefusal(MsgTypes type, FrameHandler refusal) {
    if (!Refusals().emplace(type, std::move(refusal)).second) {
        throw Error(Format("The sandbox has two refusals for {0}", type));
    }
    return true;
}

bool RegisterHook(SessionEvent event, int order, SessionHook hook) {
    Hooks()[event].emplace(order, hook);
    return true;
}

}  // namespace wm::sandbox
