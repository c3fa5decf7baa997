/*
 * Answers which platform the client counts as, which the header fixes when it is built, while the
 * channel type and the host are looked up again on each call.
 */
#include "sdk/platform_utility.h"

#include "app/game_data_center.h"
#include "engine/platform/host_bridge.h"

namespace wm {

std::string PlatformUtility::GetPlatformName() {
    if (IsAndroid()) {
        return "Android";
    }
    return IsIOS() ? "iOS" : "Windows";
}

bool PlatformUtility::IsSV() {
    const QNSDKEnumChannelType channel = GameDataCenter::Instance().GetChannelType();
    return channel == QNSDKEnumChannelType::SV || channel == QNSDKEnumChannelType::SV_IOS;
}

std::shared_ptr<IHost> AndroidFacade::GetAndroidJaveObject() {
    return HostBridge::GetHost();
}

}  // namespace wm
