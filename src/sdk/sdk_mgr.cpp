/*
 * Chooses one channel implementation on waking and forwards the game's SDK calls to it. Around the
 * forwarding it adds what the channels share: the check that the SDK is enabled, the retry after a
 * failed start, the pause between purchases and the single report of entering the game. Texts from
 * the native side come back through `Callback` to the same implementation.
 */
#include "sdk/sdk_mgr.h"

#include "activities/charge/charge_config.h"
#include "app/game_data_center.h"
#include "core/debug_log.h"
#include "engine/base/clock.h"
#include "engine/base/enum_names.h"
#include "engine/platform/host_bridge.h"
#include "sdk/channels/brant_sdk_implment.h"
#include "sdk/channels/hf_sdk_implment.h"
#include "sdk/channels/kz_sdk_implment.h"
#include "sdk/channels/mt_sdk_implment.h"
#include "sdk/channels/sv_sdk_implement.h"
#include "sdk/channels/unsupportable_sdk_implment.h"
#include "sdk/qn_sdk_logic_mgr.h"

namespace wm {
namespace {

constexpr double kPayGuardSeconds = 5;

Ref<ISDKImplment> MakeImplment(QNSDKEnumChannelType channel) {
    using enum QNSDKEnumChannelType;
    // Several channel types may share a class. A type not listed gets the one that only warns, so
    // the methods below can forward without a null check.
    switch (channel) {
        case BRANT_0:
        case DREX5:
        case JW:
            return MakeRef<BrantSDKImplment>();
        case BNMS_IOS:
            return MakeRef<BNMSSDKImplment>();
        case OSTREL_IOS:
            return MakeRef<OstrelSDKImplment>();
        case SV:
            return MakeRef<SVSDKImplement>();
        case SV_IOS:
            return MakeRef<HFSDKImplment>();
        case MT:
            return MakeRef<MTSDKImplment>();
        default:
            return MakeRef<UnsupportableSDKImplment>();
    }
}

}  // namespace

WM_COMPONENT(SDKMgr);

void SDKMgr::Awake() {
    SingletonSceneBehaviour::Awake();
    // The channel type is read once here, so it must be settled before this component wakes. The
    // implementation has to exist before `Callback` is exposed, since that uses it at once.
    m_SDKImplment = MakeImplment(GameDataCenter::Instance().GetChannelType());
    HostBridge::Expose("Callback", {this, &SDKMgr::Callback});
}

void SDKMgr::InitSDK(Action<> onFinish, Action<> onFailure) {
    if (!QNSDKLogicMgr::Instance().isEnableSDK()) {
        onFinish();
        return;
    }
    // Without a handler of its own the caller gets the retry box. Its retry passes only
    // `onFinish`, so another failure arrives here and shows the box again.
    if (!onFailure) {
        onFailure = [onFinish] { ShowSDKFailure([onFinish] { Instance().InitSDK(onFinish); }); };
    }
    // Without a host the channel is not touched at all. A start that fails under `Guard` takes the
    // same path as a missing host.
    if (!HostBridge::HasHost() ||
        !Guard("SDKMgr.InitSDK", [&] { m_SDKImplment->InitSDK(onFinish, onFailure); })) {
        onFailure();
    }
}

void SDKMgr::Login() {
    m_SDKImplment->Login();
}

void SDKMgr::Logout() {
    if (QNSDKLogicMgr::Instance().isEnableSDK()) {
        m_SDKImplment->Logout();
    }
}

void SDKMgr::Pay(std::uint32_t gameProductId, Action<bool> callback) {
    const Ref<ChargeConfig> product = ChargeConfigMgr::Instance().GetConfig(gameProductId);
    if (!product) {
        return;
    }
    DebugLog::LogFormat("pay -> {0}", product->Name);
    // After a purchase at second 30, one at 34.9 is dropped and one at 35 passes. An unknown
    // product has returned above and does not start the pause.
    if (Time::Now() - lastPayTime < kPayGuardSeconds) {
        return;
    }
    lastPayTime = Time::Now();
    m_SDKImplment->Pay(gameProductId, std::move(callback));
}

void SDKMgr::SetSuspensionViewEnabled(bool enable) {
    m_SDKImplment->SetSuspensionViewEnabled(enable);
}

void SDKMgr::SubmitRoleData(const SDKGameEvent& event) {
    const std::string& roleName = GameDataCenter::Instance().GameInfo().roleName;
    if (event.eventType == QNSDKEnumADGameEventType::GE_LOGINGAMESERVERSUC) {
        // Entering the game is reported at most once in this component's life. An attempt without
        // a role name leaves the flag down, so a later one with a name still counts.
        if (roleName.empty() || isEnterGame) {
            return;
        }
        isEnterGame = true;
    }
    Log::Info(EnumName(event.eventType));
    Log::Info(roleName);
    if (QNSDKLogicMgr::Instance().isEnableSDK()) {
        m_SDKImplment->SubmitRoleData(event);
    }
}

void SDKMgr::Callback(const std::string& callbackString) {
    // The text may hold a session token.
    DebugLog::LogFormat("from native sdk callback string is ({0} bytes)", callbackString.size());
    m_SDKImplment->Callback(callbackString);
}

}  // namespace wm
