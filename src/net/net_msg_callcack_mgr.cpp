#include "net/net_msg_callcack_mgr.h"

namespace wm {
namespace {

void Fire(std::unordered_map<MsgTypes, MsgChain>& chains, MsgTypes type, const Frame& frame) {
    // Detached first, so that a chain which fails does not fire again.
    if (const auto detached = chains.extract(type)) {
        detached.mapped()(frame);
        chains.erase(type);
    }
}

}  // namespace

void NetMsgCallcackMgr::RemovePreMsgAction(MsgTypes type, const Tracked* owner) {
    OnPreHandleDict[type].RemoveAll(owner);
}

void NetMsgCallcackMgr::RemoveAfterMsgAction(MsgTypes type, const Tracked* owner) {
    OnAfterHandleDict[type].RemoveAll(owner);
}

void NetMsgCallcackMgr::PreMsgHandle(MsgTypes type, const Frame& frame) {
    Fire(OnPreHandleDict, type, frame);
}

void NetMsgCallcackMgr::AfterMsgHandle(MsgTypes type, const Frame& frame) {
    Fire(OnAfterHandleDict, type, frame);
}

}  // namespace wm
