/*
 * Logs in with the saved name and password: both go to the back end in one JSON text, and the
 * verdict goes to the callback of the base class.
 */
#include "sdk/channels/halvor_sdk_implment.h"

#include <nlohmann/json.hpp>

#include "core/debug_log.h"
#include "core/json_tool.h"
#include "core/local_save.h"
#include "login/web/web_requests.h"

namespace wm {

void HalvorSDKImplment::Login() {
    const std::string name = LocalSave::GetString(LocalSaveDef::LOGIN_ACCOUNT);
    const std::string password = LocalSave::GetString(LocalSaveDef::LOGIN_PASSWORD);
    DebugLog::Log(name);
    // If either one is missing, nothing is sent and no verdict follows.
    if (name.empty() || password.empty()) {
        return;
    }
    WebReqLoginVerify::Req(static_cast<int>(QNSDKEnumLoginPlatformType::Halvor), "", "",
                           JsonTool::Write({{"userName", name}, {"userPassword", password}}),
                           onPHPLoginVerifyCallBack);
}

}  // namespace wm
