/*
 * Keeps the latest entry received for each value type, and drops them all on a disconnect.
 */
#include "app/values/system_mgr.h"

#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/system/value.pb.h"

namespace wm {

WM_GAME_MODULE(SystemMgr);

void SystemMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_SYSTEM_VALUE_SYNC, this, &SystemMgr::OnSystemValueSync);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &SystemMgr::OnDisConnecAction);
}

void SystemMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
}

std::uint32_t SystemMgr::GetValueNumber(std::uint32_t type) const {
    const Ref<MSG::MsgSystemValueInfo> info = valueInfoDict.Get(type);
    return info ? info->systemValue : 0;
}

void SystemMgr::OnSystemValueSync(Ref<MSG::MsgSystemValueSync> sync) {
    // Entries are merged: a type that this sync leaves out keeps its earlier entry.
    for (const auto& info : sync->valueInfo) {
        valueInfoDict.Set(info->sysmteValueType, info);
    }
    // Raised after the loop, so that subscribers find the whole sync stored.
    OnSystemValueAction();
}

}  // namespace wm
