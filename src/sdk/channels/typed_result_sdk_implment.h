#pragma once

#include <map>

#include "core/json_tool.h"
#include "sdk/channels/sdk_implment.h"

namespace wm {

inline namespace PWFramework {

/// The base of the channels whose SDK answers with a "type" and a "succ".
class TypedResultSDKImplment : public ISDKImplment {
public:
    /// Throws on an answer without those two texts.
    void Callback(const std::string& jsonString) override;

protected:
    /// Handles the results of a login and of the SDK's own logout. The arguments name the login's members.
    void ListenForLogin(const char* userIdMember, const char* tokenMember);

    /// As the shared one, except that a verdict of an unknown kind does not log in.
    static void onLoginVerifyCallBack(QNSDKEnumLoginVerifyCallBackType callbackType,
                                      Ref<QNPHPReturn_SDKLoginVerify> retData);

    /// Hears of the user id of each successful login.
    virtual void RememberUser(const std::string& /*userId*/) {}

    std::map<std::string, Action<const Json&>> CallbackSuccessDict;
    std::map<std::string, Action<const Json&>> CallbackFailureDict;
    bool isExitFromSDKLogout = false;
};

}  // namespace PWFramework
}  // namespace wm
