#include "net/msg_chain.h"

namespace wm {

void MsgChain::AddHandler(const Tracked* owner, const MethodKey& method,
                          std::function<void(const Frame&)> handler) {
    AddSubscriber({Watch(owner), method, std::make_shared<Action<const Frame&>>(std::move(handler))});
}

}  // namespace wm
