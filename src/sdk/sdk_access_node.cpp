/*
 * Creates a node that outlives scene loads, and asks the host whether an application is installed,
 * where only "1" means yes.
 */
#include "sdk/sdk_access_node.h"

#include "core/game_tool.h"
#include "engine/platform/host_bridge.h"
#include "engine/scene/node.h"

namespace wm {

void SdkMgr::Init() {
    GameTool::DontDestroyChildOnLoad(Node::Create("SdkAccessSceneNode"));
}

bool SdkMgr::IsAndroidInstalledPackageName(const std::string& packageName) const {
    return HostBridge::Call("IsInstallApk", packageName) == "1";
}

}  // namespace wm
