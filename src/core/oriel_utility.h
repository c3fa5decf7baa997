#pragma once

#include <string>

#include "engine/platform/device.h"

namespace wm {

using ADDRESSFAM = Device::AddressFamily;

class IPManager {
public:
    /// The last address of that family that the device lists, or an empty text.
    static std::string GetIP(ADDRESSFAM family);
};

/// The facts about the device that requests to the back end carry.
class OrielUtility {
public:
    static std::string GetIP() { return IPManager::GetIP(ADDRESSFAM::IPv4); }

    /// The back end's number for the device's language, such as 10 for English; 42 for one it does not know.
    static int GetSystemLanguage();

    /// "Empty" when the device names no region.
    static std::string GetCountryEnglishName();
};

}  // namespace wm
