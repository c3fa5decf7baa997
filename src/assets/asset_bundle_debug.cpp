#include "app/debug/game_debug_module.h"
#include "assets/directory_utility.h"
#include "assets/resource_path.h"
#include "config/msg_cfg_tool.h"

namespace wm {

/// The page of the developers' panel that empties the cache folder. Installed bundles stay.
class AssetBundleDebug : public IGameDebugModule {
protected:
    void DrawFuncGUI() override {
        DebugFunc(MsgCfgTool::GetMessage("AssetBundleDebug_0"),
                  [] { DirectoryUtility::DeleteAllFile(ResourcePath::GetTemporaryCachePathFilePath("")); });
    }
};

WM_COMPONENT(AssetBundleDebug);

}  // namespace wm
