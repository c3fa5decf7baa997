#include "assets/game_ab_mgr.h"

#include "app/game_data_center.h"
#include "app/game_process_mgr.h"
#include "assets/asset_bundle_mgr.h"
#include "assets/load_ab_policy_config.h"
#include "assets/trvx_ab_mgr.h"
#include "assets/update/asset_bundle_download_data.h"
#include "assets/update/asset_bundle_version_mgr.h"
#include "core/edition.h"
#include "core/local_save.h"
#include "engine/base/text.h"
#include "ui/boxes/hot_update_ui.h"

namespace wm {
namespace {

constexpr std::int64_t kLargestUnaskedDownload = 1024 * 1024;

// Bundles that are opened only when they are needed, but for those whose name holds the exception.
struct DeferredFamily {
    std::string_view prefix;
    std::string_view exception = {};
};

constexpr DeferredFamily kDeferredFamilies[] = {{"sound/petcry"},
                                                {"sound/bg"},
                                                {"scene/battle"},
                                                {"scene/map"},
                                                {"scene/main", "login"},
                                                {"model/human/npc"},
                                                {"effect/skill"},
                                                {"effect/ui"},
                                                {"effect/scene"},
                                                {"effect/pet"},
                                                {"model/sprite", "sylvarn"},
                                                {"model/role/male/male"},
                                                {"model/role/female/female"}};

bool IsOpenedAtStart(const std::string& name) {
    for (const auto& [prefix, exception] : kDeferredFamilies) {
        if (name.starts_with(prefix)) {
            return !exception.empty() && Contains(name, exception);
        }
    }
    return true;
}

}  // namespace

void GameABMgr::Init() {
    if (!isInited) {
        LoadABPolicyConfigMgr::Instance().Init();
        isInited = true;
    }
}

void GameABMgr::Run() {
    AssetBundleVersionMgr::Instance().Update();
}

void GameABMgr::Start() {
    if (AssetBundleMgr::Instance().AreBundlesTakenAsPresent()) {
        OnAssetBundleDownloaded();
    } else {
        AssetBundleVersionMgr::Instance().CheckRemoteAssets({this, &GameABMgr::OnUpdateSize});
    }
}

void GameABMgr::OnUpdateSize(std::int64_t size) {
    const auto update = [this] {
        AssetBundleVersionMgr::Instance().StartHotUpdate(false, true,
                                                         {this, &GameABMgr::LoadInstalledBundles});
    };
    if (size > kLargestUnaskedDownload) {
        HotUpdateUI::Instance().ShowABSize(size, update);
    } else {
        update();
    }
}

// A bundle that failed is not in the loadable list; the game starts all the same.
void GameABMgr::LoadInstalledBundles() {
    const auto names = AssetBundleVersionMgr::Instance().GetCanLoadABNameList().FindAll(IsOpenedAtStart);
    StartTask(GetABCacheMgr().LoadABCO(names, {this, &GameABMgr::OnAssetBundleDownloaded}));
}

void GameABMgr::OnAssetBundleDownloaded() {
    GameProcessMgr::Instance().Start();
    LocalSave::SetInt(LocalSaveDef::RES_VERSION, GameDataCenter::Instance().GetRemoteResVersion());
}

ABCacheMgr& GameABMgr::GetABCacheMgr() {
    return Edition::IsVest() ? TRVXABMgr::Instance().GetABCacheMgr() : abCacheMgr;
}

Ref<AssetBundle> GameABMgr::GetAssetBundle(const std::string& abName) {
    return GetABCacheMgr().GetAssetBundle(abName);
}

bool GameABMgr::IsHaveAB(const std::string& abName) {
    return AssetBundleMgr::Instance().AreBundlesTakenAsPresent() || GetABCacheMgr().IsContain(abName);
}

void GameABMgr::LoadABList(const List<std::string>& abNameList, const Action<>& onLoadFinishedAction,
                           bool isBlock) {
    if (AssetBundleMgr::Instance().AreBundlesTakenAsPresent()) {
        onLoadFinishedAction();
        return;
    }
    AssetBundleVersionMgr& versions = AssetBundleVersionMgr::Instance();
    const Ref<AssetBundleDownloadData> plan = versions.GetABDownLoadData();
    versions.ReadyAB(isBlock, plan ? plan->GetABDownloadDataListByNameList(abNameList) : DownloadList(),
                     [this, abNameList, onLoadFinishedAction] {
                         GetABCacheMgr().LoadAB(abNameList, onLoadFinishedAction);
                     });
}

}  // namespace wm
