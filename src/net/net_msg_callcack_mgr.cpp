#include "net/net_msg_callcack_mgr.h"

namespace wm {
namespace {

// A chain that fails stays as it is, and fires again whole with the next frame of its type.
void Fire(std::unordered_map<MsgTypes, MsgChain>& chains, MsgTypes type, const Frame& frame) {
    const auto chain = chains.find(type);
    if (chain == chains.end() || !chain->second) {
        return;
    }
    chain->second(frame);
    // Handlers added to this chain while it ran go with it.
    chain->second.Clear();
}

}  // namespace

void NetMsgCallcackMgr::PreMsgHandle(MsgTypes type, const Frame& frame) {
    Fire(OnPreHandleDict, type, frame);
}

void NetMsgCallcackMgr::AfterMsgHandle(MsgTypes type, const Frame& frame) {
    Fire(OnAfterHandleDict, type, frame);
}

}  // namespace wm
