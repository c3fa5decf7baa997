#include "assets/pre_load_streaming_assets.h"

#include <filesystem>

#include "assets/ab_cache_mgr.h"
#include "assets/asset_bundle_mgr.h"
#include "assets/resource_path.h"
#include "assets/update/asset_bundle_lists.h"
#include "assets/update/asset_bundle_local_data.h"
#include "core/md5_utility.h"
#include "engine/base/log.h"
#include "engine/io/http.h"

namespace wm {
namespace {

void InstallUnlessCurrent(const std::string& name, int packagedVersion) {
    const std::string hashedName = MD5Utility::GetABPathMD5String(name);
    if (AssetBundleLocalData::IsNoDiffLocalAssetBundle(name, packagedVersion) ||
        std::filesystem::exists(ResourcePath::GetPersistDataFilePathByHandleLocalUrl(hashedName))) {
        return;
    }
    const auto call = Http::ReadLocal(ResourcePath::GetSTREAMASSETS_FILEPATH(hashedName));
    if (call->Block().Ok()) {
        std::string archive = call->TakeBody();
        AssetBundleLocalData::Install(archive, name, packagedVersion);
    } else {
        Log::Error("error -> {0}", hashedName);
    }
}

}  // namespace

void PreLoadStreamingAssets::Init(List<std::string> names) {
    if (!AssetBundleMgr::Instance().AreBundlesTakenAsPresent()) {
        abNameList = std::move(names);
        ProcessWWW();
    }
}

void PreLoadStreamingAssets::Clear() {
    for (const std::string& name : abNameList) {
        AssetBundleMgr::Instance().Unload(name);
    }
}

void PreLoadStreamingAssets::ProcessWWW() const {
    AssetBundleStreamingAssetsData package;
    package.Init();
    for (const std::string& name : abNameList) {
        const Ref<AssetBundleBaseInfo> listed = package.GetStreamingAssetsABDict().Get(name);
        InstallUnlessCurrent(name, listed ? listed->Version : AssetBundleLocalData::kUnknownVersion);
    }
    AssetBundleMgr::Instance().GetABCacheMgr().LoadAB(abNameList);
}

}  // namespace wm
