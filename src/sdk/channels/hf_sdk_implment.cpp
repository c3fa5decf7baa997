/*
 * Sends the game's requests to the SDK as JSON texts and leaves the answers to the handler maps of
 * its base class. Login only stores handlers, so a login result that arrives before it finds none.
 */
#include "sdk/channels/hf_sdk_implment.h"

#include <nlohmann/json.hpp>

#include "core/client_config.h"
#include "engine/base/format.h"
#include "sdk/channels/channel_messages.h"
#include "sdk/channels/sv_language.h"

namespace wm {

void HFSDKImplment::InitSDK(Action<> onFinish, Action<>) {
    onFinish();
}

void HFSDKImplment::Login() {
    ListenForLogin("userId", "token");
}

void HFSDKImplment::Pay(std::uint32_t gameProductId, Action<bool>) {
    RequestOrder(gameProductId, [](const ChargeConfig& product, const std::string& orderId) {
        // With a prefix of "abc" and a charge point of 6, the product is "abc.tw_6".
        const std::string& prefix = ClientConfig::Current().sdkStorePrefix;
        SdkCallByOriel(
            {{"productID", Format("{0}.tw_{1}", prefix, product.ChargePointID)}, {"paramString", orderId}});
    });
}

void HFSDKImplment::SubmitRoleData(const SDKGameEvent& event) {
    if (Json message; AddRoleData(message, event.eventType)) {
        SdkCallByOriel(message);
    }
}

void HFSDKImplment::GetIOSNativeLanguage(Action<const std::string&> callback) {
    // A second call replaces the waiting callback, and a failed answer finds no handler.
    CallbackSuccessDict["getLanguageResult"] = [callback](const Json& answer) {
        callback(JsonTool::GetString(answer, "value"));
    };
}

void HFSDKImplment::SetLanguage(eLanguageType language) {
    // German, for instance, is sent as "8". A braced list with a single pair can be read as an
    // array, so the object is asked for by name.
    SdkCallByOriel(
        Json::object({{"value", std::to_string(static_cast<int>(getSVLanguage(language).number))}}));
}

void HFSDKImplment::SetGameId(int gameId, const std::string& sdkSecret) {
    SdkCallByOriel({{"gameId", std::to_string(gameId)}, {"sdkSecret", sdkSecret}});
}

}  // namespace wm
