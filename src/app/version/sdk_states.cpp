/*
 * Wraps the SDK's start-up calls as states that finish from the SDK's callback, apart from the
 * channel data, which is read at once.
 */
#include "app/version/sdk_states.h"

#include "app/version/game_version_mgr.h"
#include "app/version/startup_steps.h"
#include "sdk/qn_sdk_logic_mgr.h"
#include "sdk/sdk_mgr.h"

namespace wm {

void GetSdkChannelDataState::OnEnter() {
    // Without a channel file the channel id keeps its value, and the step finishes all the same.
    StartupSteps::LoadChannelData();
    Finish();
}

void InitSDKState::OnEnter() {
    GameVersionMgr::Instance().OnStartInitSDKAction();
    // Kept apart from the event above, so that a retry repeats only the initialisation.
    Request();
}

void InitSDKState::Request() {
    const auto onFailure = [this] {
        Log::Error("SDK初始化失败 查看文档初始化方法");
        // Finish has not been called at this point, so the state stays current while the player
        // decides.
        StartupSteps::OfferRetry({this, &InitSDKState::Request}, "InitSDKState_Failed");
    };
    SDKMgr::Instance().InitSDK({this, &IState::Finish}, {this, onFailure});
}

void UpdateSDKState::OnEnter() {
    GameVersionMgr::Instance().OnStartUpdateSDKAction();
    QNSDKLogicMgr& sdk = QNSDKLogicMgr::Instance();
    sdk.GetIsUseSDKExitGameBox();
    sdk.GetUserCenterConfig();
    sdk.UpdateSDK({this, &IState::Finish});
}

void PermissionState::OnEnter() {
    GameVersionMgr::Instance().OnStartPermissionAction();
    QNSDKLogicMgr::Instance().Permission({this, &IState::Finish});
}

void SDKConfigState::OnEnter() {
    GameVersionMgr::Instance().OnStartGetSDKConfigAction();
    QNSDKLogicMgr::Instance().GetSDKConfig({this, &IState::Finish});
}

}  // namespace wm
