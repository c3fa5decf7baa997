/*
 * Builds the start-up's queue of states and polls it on the frame event. Start puts the building
 * off by a frame; startCO then registers the common steps and adds one of two tails, one for SV
 * and one for the rest. The order of registration matters, since later states use what earlier
 * ones stored: the version reply, for example, must be in before the version check.
 */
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

// The comma fold registers from left to right, so the template arguments stand in queue order.
template <class... States>
void Queue(StateMechine& machine) {
    (machine.RegisterState(MakeRef<States>()), ...);
}

void QueueBundleUpdate(StateMechine& machine) {
    if (Edition::IsVest()) {
        Queue<TRVXABStartState>(machine);
    } else {
        Queue<GameABStartState>(machine);
    }
}

}  // namespace

void GameVersionMgr::Start() {
    CoDelegator::DelayFrameAction({this, &GameVersionMgr::startCO});
}

void GameVersionMgr::startCO() {
    // Empties the machine first, so that it holds only the states registered below.
    stateMechine.Clear();
    Queue<ReadAgreementConfigState, ReqBackEndUrlState>(stateMechine);
    if (!Edition::IsVest()) {
        Queue<ReqLanguageCfgState>(stateMechine);
    }
    Queue<PreHandlePreMsgCfgState>(stateMechine);
    if (PlatformUtility::IsSV()) {
        Queue<ReqSdkParamCfgState>(stateMechine);
    }
    Queue<DownloadPHPConfigState, PrePrivacyState>(stateMechine);
    // The queue moves only when Update calls Execute. Each edition has its own launch class that
    // raises the frame event.
    if (Edition::IsVest()) {
        TRVXLaunch::OnTimerInFrameEvent.Add(this, &GameVersionMgr::Update);
    } else {
        Launch::OnTimerInFrameEvent.Add(this, &GameVersionMgr::Update);
    }
    // Must return here: going on to initBaseState would queue the version check and the bundle
    // update a second time.
    if (PlatformUtility::IsSV()) {
        handleSVState();
        return;
    }
    if (QNSDKLogicMgr::Instance().isEnableSDK()) {
        initSdkStateMachine();
    } else {
        Queue<GetSdkChannelDataState>(stateMechine);
    }
    initBaseState();
}

void GameVersionMgr::Update() {
    stateMechine.Execute();
}

// The SDK is initialised after the version check here; in the other tail, its states come before
// that check.
void GameVersionMgr::handleSVState() {
    Queue<CheckClientVersionConfigState, RemoteCtrlHotChangeState, InitSDKState>(stateMechine);
    QueueBundleUpdate(stateMechine);
}

void GameVersionMgr::initSdkStateMachine() {
    using enum QNSDKEnumChannelType;
    // A channel type without a case of its own, such as DREX5_IOS, adds no SDK state, and the
    // queue goes on with initBaseState.
    switch (GameDataCenter::Instance().GetChannelType()) {
        case BRANT_0:
            Queue<InitSDKState, UpdateSDKState>(stateMechine);
            break;
        case DREX5:
            Queue<GetSdkChannelDataState, InitSDKState, UpdateSDKState>(stateMechine);
            break;
        case KZTorva:
        case KZLume:
        case BNMS_IOS:
        case OSTREL_IOS:
            Queue<GetSdkChannelDataState, InitSDKState>(stateMechine);
            break;
        default:
            break;
    }
}

void GameVersionMgr::initBaseState() {
    Queue<CheckClientVersionConfigState, RemoteCtrlHotChangeState>(stateMechine);
    QueueBundleUpdate(stateMechine);
}

LoginVersionError GameVersionMgr::CompareGameVersion() const {
    GameDataCenter& data = GameDataCenter::Instance();
    LoginVersionError result = LoginVersionError::LoginVersionError_None;
    // The result is None beforehand, so a part that throws, as in "1.x.0", leaves it at that. A
    // newest version of "1.2" does not throw but becomes 0.0.0, which no local version is behind.
    Guard("The version check", [&] {
        result = CompareVersions(GameVersionParseInfo(data.GetClientVersion()),
                                 GameVersionParseInfo(data.GameClientInfo().newClientVersion));
    });
    return result;
}

// Reports None whatever CompareGameVersion would return.
void GameVersionMgr::ContinueAsInstalled() {
    HotFixedILABMgr::Instance().OnCheckLoginVersionAction(LoginVersionError::LoginVersionError_None, {});
}

}  // namespace wm
