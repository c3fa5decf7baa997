#pragma once

#include <memory>
#include <string>

namespace wm {

class IHost;

/// What kind of build this is. Towards its servers and its content, the client is the Android build.
class PlatformUtility {
public:
    static bool IsAndroid() { return true; }
    static bool IsIOS() { return false; }
    static bool IsEditor() { return false; }
    static bool IsStandlone() { return false; }
    static bool IsMobile() { return IsAndroid() || IsIOS(); }
    static std::string GetPlatformName();

    /// Whether the channel is one of the publisher SV's two.
    static bool IsSV();
};

class AndroidFacade {
public:
    /// The activity that the game runs in, or none.
    static std::shared_ptr<IHost> GetAndroidJaveObject();
};

}  // namespace wm
