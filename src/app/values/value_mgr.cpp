/*
 * Stores the server's integer and float values in two separate dictionaries, both emptied on a
 * disconnect so that nothing carries over into the next session.
 */
#include "app/values/value_mgr.h"

#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/system/value.pb.h"

namespace wm {

WM_GAME_MODULE(ValueMgr);

void ValueMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_VALUE_INFO_SYNC, this, &ValueMgr::OnValueInfoSync);
    NetMgr::Instance().RegMsgAction(MSG_FLOATVALUE_INFO_SYNC, this, &ValueMgr::OnFloatValueInfoSync);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &ValueMgr::OnDisConnecAction);
}

void ValueMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
}

void ValueMgr::OnDisConnecAction() {
    valueNumberDict.clear();
    floatValueNumberDict.clear();
}

void ValueMgr::OnValueInfoSync(Ref<MSG::MsgValueInfoSync> sync) {
    // Values are merged: a key that this sync leaves out keeps its number.
    for (const auto& info : sync->valueInfo) {
        valueNumberDict.Set(static_cast<eValueType>(info->valueKey), info->valueNumber);
    }
    OnValueChangeAction();
}

void ValueMgr::OnFloatValueInfoSync(Ref<MSG::MsgFloatValueInfoSync> sync) {
    for (const auto& info : sync->valueInfo) {
        const auto type = static_cast<eFloatValueType>(info->valueKey);
        floatValueNumberDict.Set(type, info->valueNumber);
        // Raised inside the loop, so a subscriber that reads another float here may still get its
        // value from before this sync.
        OnFloatValueChangeAction(type);
    }
}

}  // namespace wm
