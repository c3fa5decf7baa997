/*
 * Keeps an open or closed flag for each function as the server's syncs report it. A sync stores
 * its tokens, raises the open event for those a change reports as open, and ends with one update
 * event; a disconnect closes them all. Callers ask IsOpenSysFunc, or CheckFuncIsOpen when the
 * player should see a hint.
 */
#include "quests/functions/function_token_mgr.h"

#include "core/edition.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/system/function_token.pb.h"
#include "quests/functions/function_unlock_config.h"
#include "ui/boxes/hints_ui.h"

namespace wm {

WM_GAME_MODULE(FunctionTokenMgr);

void FunctionTokenMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_FUNCTION_TOKEN_SYNC, this, &FunctionTokenMgr::OnFunctionTokenSync);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &FunctionTokenMgr::OnDisConnecAction);
    // Fills the flags, so a lookup before the first sync finds false for each function below
    // eFTT_Cnt.
    OnDisConnecAction();
}

void FunctionTokenMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
}

void FunctionTokenMgr::OnDisConnecAction() {
    sysFuncDict.clear();
    for (int function = 0; function < static_cast<int>(eFunctionTokenType::eFTT_Cnt); ++function) {
        sysFuncDict.Set(static_cast<eFunctionTokenType>(function), false);
    }
}

bool FunctionTokenMgr::IsOpenSysFunc(eFunctionTokenType function) const {
    return Edition::IsVest() || sysFuncDict.Get(function);
}

void FunctionTokenMgr::OnFunctionTokenSync(Ref<MSG::FunctionTokenSync> sync) {
    for (const auto& token : sync->functionTokens) {
        const auto function = static_cast<eFunctionTokenType>(token->funcType);
        const bool isOpen = token->isOpen != 0;
        sysFuncDict.Set(function, isOpen);
        // A sync without isChange still stores its flags, but listeners hear only the update event
        // after the loop.
        if (sync->isChange && isOpen) {
            OnSystemFuncOpenAction(function);
        }
    }
    OnSystemFunctionUpdateAction();
}

bool FunctionTokenTool::CheckFuncIsOpen(eFunctionTokenType function) {
    const Ref<FunctionUnlockConfig> row =
        FunctionUnlockConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(function));
    // Tested before the open flag, so a missing row refuses even an open function, and without a
    // hint.
    if (!row) {
        return false;
    }
    if (FunctionTokenMgr::Instance().IsOpenSysFunc(function)) {
        return true;
    }
    HintsUI::Instance().ShowString(row->UnlockReminder);
    return false;
}

}  // namespace wm
