/*
 * Drives the SDK host through request and reply. The start-up steps share one pattern: `SkipsStep`
 * settles a step that cannot be sent, otherwise a request goes out and its reply stores the result
 * and calls `EndStep`, which continues or offers a retry. Login, log-out and the user center keep
 * their state here between calls, such as `curLoginType`, which a login reply sets and the user
 * center requests send.
 */
#include "sdk/qn_sdk_logic_mgr.h"

#include "app/game_data_center.h"
#include "config/msg_cfg_tool.h"
#include "core/client_config.h"
#include "core/local_save.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/host_bridge.h"
#include "engine/platform/input.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "sdk/bridge/qn_sdk_protocol_mgrs.h"
#include "sdk/qn_sdk_api_pay_mgr.h"
#include "ui/boxes/confirm_box_ui.h"

namespace wm {
namespace {

QNSDKMainId001ProtocolMgr& SystemRequests() {
    return QNSDKMainId001ProtocolMgr::Instance();
}

void AskAggregatorChannelId() {
    // Only this channel type asks. The id in the reply replaces the one in the version info.
    if (GameDataCenter::Instance().GetChannelType() != QNSDKEnumChannelType::BRANT_0) {
        return;
    }
    QNSDKMainId011ProtocolMgr::Instance().reqSID002BrantChannelId([](bool, int channelId) {
        GameDataCenter::Instance().GetVersionInfo().channelId = static_cast<std::uint32_t>(channelId);
    });
}

}  // namespace

void ShowSDKFailure(Action<> retry) {
    ConfirmBoxUI::Instance().ShowRetryOrQuit(PreMsgCfgTool::GetMessage("SDK_Failed"), std::move(retry));
}

bool QNSDKLogicMgr::isEnableSDK() const {
    return ClientConfig::Current().useSdk;
}

bool QNSDKLogicMgr::SkipsStep(Step step, const Action<>& onFinish) {
    if (isEnableSDK() && HostBridge::HasHost()) {
        return false;
    }
    // Two cases end here. With the SDK off the step counts as a success and `onFinish` runs; with
    // the SDK on but no host it counts as a failure and the retry box appears. The caller must
    // send nothing in either case.
    EndStep(!isEnableSDK(), step, onFinish);
    return true;
}

void QNSDKLogicMgr::EndStep(bool success, Step step, const Action<>& onFinish) {
    if (success) {
        onFinish();
    } else {
        // The step is kept as a member pointer, so a retry runs it from its beginning with the
        // same `onFinish`, including the check for a host.
        ShowSDKFailure([this, step, onFinish] { (this->*step)(onFinish); });
    }
}

void QNSDKLogicMgr::Permission(Action<> onFinish) {
    if (SkipsStep(&QNSDKLogicMgr::Permission, onFinish)) {
        return;
    }
    SystemRequests().reqSID001Permessions(
        [this, onFinish](bool success, Ref<QNSDKReturn_SDKPermessions> result) {
            // The result is stored before `EndStep`, because `onFinish` may start the next step at
            // once.
            isPermissionSuc = success;
            processPermessionsRetData(result);
            EndStep(success, &QNSDKLogicMgr::Permission, onFinish);
        });
}

void QNSDKLogicMgr::InitSDK(Action<> onFinish) {
    if (SkipsStep(&QNSDKLogicMgr::InitSDK, onFinish)) {
        return;
    }
    SystemRequests().reqSID002InitSDK([this, onFinish](bool success) {
        isInitSDKSuc = success;
        QNSDKAPIPayMgr::Instance().Init();
        EndStep(success, &QNSDKLogicMgr::InitSDK, onFinish);
        // Asked after `EndStep`, so `onFinish` cannot count on the channel id being there yet.
        AskAggregatorChannelId();
    });
}

void QNSDKLogicMgr::UpdateSDK(Action<> onFinish) {
    if (SkipsStep(&QNSDKLogicMgr::UpdateSDK, onFinish)) {
        return;
    }
    SystemRequests().reqSID003UpdateSDK([this, onFinish](bool success) {
        isUpdateSDKSuc = success;
        EndStep(success, &QNSDKLogicMgr::UpdateSDK, onFinish);
    });
}

void QNSDKLogicMgr::GetSDKConfig(Action<> onFinish) {
    if (SkipsStep(&QNSDKLogicMgr::GetSDKConfig, onFinish)) {
        return;
    }
    SystemRequests().reqSID004SDKConfig([this, onFinish](bool success, Ref<QNSDKReturn_SDKConfig> config) {
        // Each reply replaces the record, a failed one too, so `SDKConfig` may change again after
        // a retry.
        sdkConfig = config;
        EndStep(success, &QNSDKLogicMgr::GetSDKConfig, onFinish);
    });
}

void QNSDKLogicMgr::GetIsUseSDKExitGameBox() {
    if (!isEnableSDK()) {
        return;
    }
    SystemRequests().reqSID011SDKIsHaveExitGameTipBox(
        [this](bool success, Ref<QNSDKReturn_SDKIsHaveExitGameTipBox> result) {
            // The flag stays false until the host answers with exactly 1. `Run` reads it to decide
            // whether the back key opens the host's dialog.
            if (success && result) {
                isUserSDKExitGameBox = result->isHave == 1;
            }
        });
}

void QNSDKLogicMgr::GetUserCenterConfig() {
    if (!isEnableSDK()) {
        return;
    }
    QNSDKMainId002ProtocolMgr::Instance().reqSID006UserCenterAmount(
        curLoginType, [this](bool success, Ref<QNSDKReturn_UserCenterAmount> result) {
            // The old list stays until the host reports at least one entry. Then it is cleared and
            // fetched anew, one entry at a time from index 0.
            if (success && result && result->amount > 0) {
                userCenterAmount = result->amount;
                userCenterList.clear();
                FetchUserCenterEntry(0);
            }
        });
}

void QNSDKLogicMgr::FetchUserCenterEntry(int index) {
    if (index >= userCenterAmount) {
        return;
    }
    QNSDKMainId002ProtocolMgr::Instance().reqSID007UserCenterMsgByIndex(
        index, curLoginType, [this, index](bool success, Ref<QNSDKReturn_UserCenterMsg> result) {
            // Each reply asks for the next entry, so at most one request of a chain is pending.
            // With an amount of 3, a reply to index 0 that names 2 skips entry 1, and one that
            // names 3 ends the chain. A failure or an empty text ends it too, keeping the entries
            // gathered so far.
            if (success && result && !result->msg.empty()) {
                userCenterList.push_back(result->msg);
                // The host names the next entry. One that echoes the index must not be asked for ever.
                FetchUserCenterEntry(std::max(result->index, index + 1));
            }
        });
}

void QNSDKLogicMgr::ExitGame() {
    SystemRequests().reqSID010ExitGame();
}

void QNSDKLogicMgr::Login(QNSDKEnumLoginPlatformType loginType, LoginHandler callback) {
    // With the SDK off the callback is not called, so a caller must not wait for it.
    if (!isEnableSDK()) {
        Log::Error("_m_bIsEnableSDK == false, sdklogin return");
        return;
    }
    QNSDKMainId011ProtocolMgr::Instance().reqSID001SDKLogin(
        loginType, autoLoginEnable, "",
        [this, callback](bool success, Ref<QNSDKReturn_SDKLogin> result, const std::string& text) {
            // A failure with this text is the host reporting a log-out. It goes to `Logout`, and
            // the login callback does not run.
            if (!success && text == "logout") {
                Logout();
                return;
            }
            if (result) {
                curLoginType = static_cast<QNSDKEnumLoginPlatformType>(result->loginType);
            }
            callback(success, result, text);
        });
    // Only the first login asks to be automatic. `ResetLogin` raises the flag again.
    autoLoginEnable = false;
}

bool QNSDKLogicMgr::MayLogout() const {
    // The bound itself is excluded: after a log-out at second 20, one at 25 is still refused and
    // one at 25.1 goes through.
    return Time::Now() - lastTimeLogout > kLogoutGuardSeconds;
}

bool QNSDKLogicMgr::Logout() {
    if (!MayLogout()) {
        return false;
    }
    // Noted before the rest, so that a `Logout` set off by closing the connection or by `LoginMgr`
    // is dropped instead of starting over.
    lastTimeLogout = Time::Now();
    LocalSave::DeleteKey(LocalSaveDef::LOGIN_ACCESSTOKEN);
    NetMgr::Instance().Close();
    LoginMgr::Instance().Logout();
    return true;
}

void QNSDKLogicMgr::ResetLogin() {
    // Set even if the log-out below is dropped for coming too early.
    autoLoginEnable = true;
    Logout();
}

void QNSDKLogicMgr::Run() {
    if (isUserSDKExitGameBox && Input::WasKeyPressed(Key::Escape)) {
        ExitGame();
    }
}

}  // namespace wm
