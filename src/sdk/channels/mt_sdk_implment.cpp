/*
 * Sends its requests as JSON texts and takes the answers through the maps of its base class, keyed
 * by result type. Handlers are stored before the request they belong to is sent, so that an early
 * answer finds them. InitSDK reads the game id and the secret from the settings, which must be
 * saved by then.
 */
#include "sdk/channels/mt_sdk_implment.h"

#include <nlohmann/json.hpp>

#include "core/client_config.h"
#include "core/debug_log.h"
#include "core/local_save.h"
#include "sdk/channels/channel_messages.h"

namespace wm {

void MTSDKImplment::InitSDK(Action<> onFinish, Action<> onFailure) {
    CallbackSuccessDict["initResult"] = [onFinish](const Json&) { onFinish(); };
    CallbackFailureDict["initResult"] = [onFailure](const Json&) { onFailure(); };
    const ClientConfig& config = ClientConfig::Current();
    SdkCallByOriel({{"productId", config.sdkProductId},
                    {"cpId", config.sdkProviderId},
                    {"gameId", LocalSave::GetString(LocalSaveDef::WEB_GAME_ID)},
                    {"gameName", config.sdkGameName},
                    {"key", LocalSave::GetString(LocalSaveDef::WEB_SDK_SECRET)}});
}

void MTSDKImplment::Login() {
    ListenForLogin("accountid", "sessionID");
    LogCodeOf("patchOrderResult");
    SdkCallByOriel(Json::object({{"func", "login"}}));
}

void MTSDKImplment::Logout() {
    // The base class raises this flag when the SDK itself reports a logout, and then no logout
    // request goes back to it.
    if (!isExitFromSDKLogout) {
        SdkCallByOriel(Json::object({{"func", "logout"}}));
    }
}

void MTSDKImplment::Pay(std::uint32_t gameProductId, Action<bool>) {
    // An unknown product stops here, before a handler is stored or an order is asked for.
    if (!ChargeConfigMgr::Instance().IsContain(gameProductId)) {
        return;
    }
    LogCodeOf("buyResult");
    RequestOrder(gameProductId, [](const ChargeConfig& product, const std::string& orderId) {
        // The purchase id joins the prefix and the charge point: "abc" and 6 give "abc.ticket_6".
        const ClientConfig& config = ClientConfig::Current();
        SdkCallByOriel(
            {{"price", product.PriceText()},
             {"customizeOrderId", orderId},
             {"customizeInfo", config.sdkCustomizeInfo},
             {"inAppPurchaseId", Format("{0}.ticket_{1}", config.sdkStorePrefix, product.ChargePointID)},
             {"commodityDescription", product.Name},
             {"callbackUrl", PayNotifyUrl()}});
    });
}

void MTSDKImplment::SubmitRoleData(const SDKGameEvent& event) {
    Json message = {{"func", "submitRoleInfo"}};
    if (AddRoleData(message, event.eventType)) {
        SdkCallByOriel(message);
    }
}

void MTSDKImplment::LogCodeOf(const std::string& resultType) {
    // The type is captured by value, as the argument may be gone when the answer comes. Only the
    // success map gets an entry, so a failed answer is not logged here.
    CallbackSuccessDict[resultType] = [resultType](const Json& answer) {
        DebugLog::LogFormat("{0} code:{1}", resultType, JsonTool::GetInt(answer, "code"));
    };
}

}  // namespace wm
