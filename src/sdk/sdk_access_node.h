#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/base/callback.h"

namespace wm {

/// Keeps a node for the host across scene loads, and asks the host about the device's applications.
class SdkMgr : public Singleton<SdkMgr> {
public:
    void Init();
    bool IsAndroidInstalledPackageName(const std::string& packageName) const;

    // The channels log in and out through `SDKMgr`; these are left for one that would need this node.
    void Login() {}
    void Logout() {}

    // For a channel that reports its account changes here; none does.
    Action<const std::string&> userLoginCallBack;
    Action<> userLogoutCallBack;
    Action<> switchUserCallBack;
    Action<const std::string&> exchangeGoodCallBack;
};

}  // namespace wm
