#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "sdk/sdk_enums.h"

namespace wm {

struct QNSDKReturn_SDKConfig;
struct QNSDKReturn_SDKPermessions;
struct QNSDKReturn_SDKLogin;

/// The game's entry to the SDK host. With the SDK switched off nothing is sent, and the start-up steps
/// finish at once. A step that the host fails shows the retry-or-quit box.
class QNSDKLogicMgr : public Singleton<QNSDKLogicMgr> {
public:
    /// A log-out this soon after the last one, or after the game's start, is dropped.
    static constexpr double kLogoutGuardSeconds = 5;

    /// Success, the record, and the host's text.
    using LoginHandler = Action<bool, Ref<QNSDKReturn_SDKLogin>, const std::string&>;

    bool isEnableSDK() const;

    /// Whether a log-out now would go through.
    bool MayLogout() const;

    void Permission(Action<> onFinish = {});
    void InitSDK(Action<> onFinish = {});
    void UpdateSDK(Action<> onFinish = {});
    void GetSDKConfig(Action<> onFinish = {});
    void GetIsUseSDKExitGameBox();
    void GetUserCenterConfig();

    /// Opens the host's own exit dialog.
    void ExitGame();

    void Login(QNSDKEnumLoginPlatformType loginType, LoginHandler callback);

    /// Returns to the login flow. False when it is dropped, for coming within 5 seconds of the last one.
    bool Logout();

    /// Logs out, and lets the next login be an automatic one.
    void ResetLogin();

    /// Once a frame: the back key.
    void Run();

    const Ref<QNSDKReturn_SDKConfig>& SDKConfig() const { return sdkConfig; }
    const List<std::string>& UserCenterList() const { return userCenterList; }

private:
    using Step = void (QNSDKLogicMgr::*)(Action<>);

    /// Ends the step at once when there is nobody to ask.
    bool SkipsStep(Step step, const Action<>& onFinish);
    void EndStep(bool success, Step step, const Action<>& onFinish);
    void FetchUserCenterEntry(int index);
    /// The language and notch of the device ask nothing of the game yet.
    void processPermessionsRetData(const Ref<QNSDKReturn_SDKPermessions>&) {}

    bool isPermissionSuc = false;
    bool isInitSDKSuc = false;
    bool isUpdateSDKSuc = true;
    Ref<QNSDKReturn_SDKConfig> sdkConfig;
    QNSDKEnumLoginPlatformType curLoginType = QNSDKEnumLoginPlatformType::NONE;
    bool autoLoginEnable = true;
    int userCenterAmount = 0;
    List<std::string> userCenterList;
    bool isUserSDKExitGameBox = false;
    /// From the start of the game's time, so that a log-out in its first seconds is dropped too.
    double lastTimeLogout = 0;
};

/// Tells the player that the SDK cannot be started, and offers to try again or to quit.
void ShowSDKFailure(Action<> retry);

}  // namespace wm
