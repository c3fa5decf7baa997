#include "app/version/game_version_mgr.h"

#include "app/game_data_center.h"
#include "app/launch/launch.h"
#include "app/launch/trvx_launch.h"
#include "app/version/back_end_states.h"
#include "app/version/sdk_states.h"
#include "app/version/update_states.h"
#include "assets/game_ab_mgr.h"
#include "assets/trvx_ab_mgr.h"
#include "core/co_delegator.h"
#include "core/edition.h"
#include "hotupdate/hot_fixed_il_ab_mgr.h"
#include "sdk/platform_utility.h"
#include "sdk/qn_sdk_logic_mgr.h"

namespace wm {
namespace {

template <class... States>
void Queue(StateMechine& machine) {
    (machine.RegisterState(MakeRef<States>()), ...);
}

void QueueBackEndStates(StateMechine& machine) {
    Queue<ReadAgreementConfigState, ReqBackEndUrlState>(machine);
    if (!Edition::IsVest()) {
        Queue<ReqLanguageCfgState>(machine);
    }
    Queue<PreHandlePreMsgCfgState>(machine);
    if (PlatformUtility::IsSV()) {
        Queue<ReqSdkParamCfgState>(machine);
    }
    Queue<DownloadPHPConfigState, PrePrivacyState>(machine);
}

void QueueSdkStates(StateMechine& machine) {
    using enum QNSDKEnumChannelType;
    if (!QNSDKLogicMgr::Instance().isEnableSDK()) {
        Queue<GetSdkChannelDataState>(machine);
        return;
    }
    switch (GameDataCenter::Instance().GetChannelType()) {
        case BRANT_0:
            Queue<InitSDKState, UpdateSDKState>(machine);
            break;
        case DREX5:
            Queue<GetSdkChannelDataState, InitSDKState, UpdateSDKState>(machine);
            break;
        case KZTorva:
        case KZLume:
        case BNMS_IOS:
        case OSTREL_IOS:
            Queue<GetSdkChannelDataState, InitSDKState>(machine);
            break;
        default:
            break;
    }
}

}  // namespace

void GameVersionMgr::Start() {
    CoDelegator::DelayFrameAction({this, &GameVersionMgr::StartCO});
}

void GameVersionMgr::StartCO() {
    stateMechine.Clear();
    QueueBackEndStates(stateMechine);
    if (PlatformUtility::IsSV()) {
        Queue<CheckClientVersionConfigState, RemoteCtrlHotChangeState, InitSDKState>(stateMechine);
    } else {
        QueueSdkStates(stateMechine);
        Queue<CheckClientVersionConfigState, RemoteCtrlHotChangeState>(stateMechine);
    }
    if (Edition::IsVest()) {
        Queue<TRVXABStartState>(stateMechine);
        TRVXLaunch::OnTimerInFrameEvent.Add(&stateMechine, &StateMechine::Execute);
    } else {
        Queue<GameABStartState>(stateMechine);
        Launch::OnTimerInFrameEvent.Add(&stateMechine, &StateMechine::Execute);
    }
}

LoginVersionError GameVersionMgr::CompareGameVersion() const {
    GameDataCenter& data = GameDataCenter::Instance();
    LoginVersionError result = LoginVersionError::LoginVersionError_None;
    Guard("The version check", [&] {
        result = CompareVersions(GameVersionParseInfo(data.GetClientVersion()),
                                 GameVersionParseInfo(data.GameClientInfo().newClientVersion));
    });
    return result;
}

void GameVersionMgr::ContinueAsInstalled() {
    HotFixedILABMgr::Instance().OnCheckLoginVersionAction(LoginVersionError::LoginVersionError_None, {});
}

}  // namespace wm
