/*
 * Declares the shared base of two iOS channels and the two classes that complete it. The base
 * keeps the actions and handles the answers; each derived class passes its channel type and name
 * to the constructor and supplies PayImpl for the payment message.
 */
#pragma once

#include <map>

#include "app/version/game_version_info.h"
#include "sdk/channels/sdk_implment.h"

namespace wm {

class ChargeConfig;

inline namespace PWFramework {

/// The base of the twin iOS channels, whose SDK answers with a "function" and a "result".
class KZSDKImplment : public ISDKImplment {
public:
    void InitSDK(Action<> onFinish, Action<> onFailure) override;
    void Login() override;

    /// Calls back only on failure.
    void Pay(std::uint32_t gameProductId, Action<bool> callback) override;
    void Callback(const std::string& jsonString) override;

protected:
    KZSDKImplment(QNSDKEnumChannelType channel, const char* channelName)
        : channel(channel), channelName(channelName) {}

    // Runs only after the back end has given an order number that is not empty.
    virtual void PayImpl(const ChargeConfig& product, const std::string& orderId) = 0;

private:
    QNSDKEnumChannelType channel;
    // Used in the error text only. The pointer is kept, not a copy, so the text must outlive the
    // object; both twins pass literals.
    const char* channelName;
    // Keyed by the function name in the answer; storing a name again replaces its action.
    std::map<std::string, Action<>> CallbackSuccessDict;
    std::map<std::string, Action<>> CallbackFailureDict;
};

class BNMSSDKImplment : public KZSDKImplment {
public:
    BNMSSDKImplment() : KZSDKImplment(QNSDKEnumChannelType::BNMS_IOS, "BNMS_IOS") {}

    void InitSDK(Action<> onFinish, Action<> onFailure) override;
    void Login() override;

private:
    void PayImpl(const ChargeConfig& product, const std::string& orderId) override;
};

class OstrelSDKImplment : public KZSDKImplment {
public:
    OstrelSDKImplment() : KZSDKImplment(QNSDKEnumChannelType::OSTREL_IOS, "Ostrel_IOS") {}

private:
    void PayImpl(const ChargeConfig& product, const std::string& orderId) override;
};

}  // namespace PWFramework
}  // namespace wm
