/*
 * Asks FunctionTokenMgr whether the page's function is open and keeps the answer in funcEnable.
 */
#include "pets/info/pet_info_module.h"

#include "quests/functions/function_token_mgr.h"

namespace wm {

void IPetFunctionInfoModule::OnSystemFunctionUpdateAction() {
    IPetInfoModule::OnSystemFunctionUpdateAction();
    funcEnable = FunctionTokenMgr::Instance().IsOpenSysFunc(function);
}

}  // namespace wm
