#pragma once

#include <unordered_map>

#include "core/singleton.h"
#include "net/msg_chain.h"

namespace wm {

/// Handlers that run once, before or after the regular handlers of the next frame of a type. They take what
/// those of `MsgChain` take.
class NetMsgCallcackMgr : public Singleton<NetMsgCallcackMgr> {
public:
    template <class Owner, class Handler>
    void AddPreMsgAction(MsgTypes type, Owner owner, Handler handler) {
        OnPreHandleDict[type].Add(owner, std::move(handler));
    }

    template <class Method>
    void RemovePreMsgAction(MsgTypes type, const Tracked* owner, Method method) {
        OnPreHandleDict[type].Remove(owner, method);
    }

    template <class Owner, class Handler>
    void AddAfterMsgAction(MsgTypes type, Owner owner, Handler handler) {
        OnAfterHandleDict[type].Add(owner, std::move(handler));
    }

    template <class Method>
    void RemoveAfterMsgAction(MsgTypes type, const Tracked* owner, Method method) {
        OnAfterHandleDict[type].Remove(owner, method);
    }

    /// For `NetMgr`. A handler that is added to the very chain that is running is dropped with it. A chain
    /// whose handler fails is kept whole for the next frame of its type.
    void PreMsgHandle(MsgTypes type, const Frame& frame);
    void AfterMsgHandle(MsgTypes type, const Frame& frame);

private:
    std::unordered_map<MsgTypes, MsgChain> OnPreHandleDict;
    std::unordered_map<MsgTypes, MsgChain> OnAfterHandleDict;
};

}  // namespace wm
