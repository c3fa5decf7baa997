/*
 * Logs frames whose body does not decode, and files each handler under its owner and method.
 */
#include "net/msg_chain.h"

#include "engine/base/log.h"

namespace wm {

void detail::ReportUndecoded(const Frame& frame) {
    Log::Warning("A {0} whose body does not decode is dropped", frame.Type());
}

void MsgChain::AddHandler(const Tracked* owner, const MethodKey& method,
                          std::function<void(const Frame&)> handler) {
    // Lambdas arrive with an empty method key, so they are removed through their owner.
    AddSubscriber({Watch(owner), method, std::make_shared<Action<const Frame&>>(std::move(handler))});
}

}  // namespace wm
