#pragma once

#include <string>

#include "core/singleton.h"

namespace wm {

/// Keeps a node for the host across scene loads, and asks the host about the device's applications.
class SdkMgr : public Singleton<SdkMgr> {
public:
    void Init();
    bool IsAndroidInstalledPackageName(const std::string& packageName) const;
};

}  // namespace wm
