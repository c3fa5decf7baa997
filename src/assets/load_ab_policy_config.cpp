#include "assets/load_ab_policy_config.h"

namespace wm {

void LoadABPolicyConfig::LoadByLine() {
    WM_READ_COLUMNS(AssetName, Weight);
    IsForceUpdateRemote = GetInt("IsForceUpdateRemote") != 0;
    IsInStreamAssets = GetInt("IsInStreamAssets") != 0;
}

void LoadABPolicyConfigMgr::Init() {
    const Ref<TextAsset> table = ConfigUtility::LoadText("sys/loadabpolicy", "loadabpolicy");
    Fill(table ? table->text : "", "ABLoadPolicyConfig");
}

}  // namespace wm
