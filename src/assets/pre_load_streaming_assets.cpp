/*
 * Installs a given list of bundles from the application package and opens them. Init keeps the
 * names and runs the whole pass before it returns; Clear later unloads by the same list, so it
 * must follow Init on the same object. When bundles are taken as present, Init leaves the list as
 * it was and installs nothing.
 */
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

void PreLoadStreamingAssets::Init(List<std::string> names) {
    if (!AssetBundleMgr::Instance().AreBundlesTakenAsPresent()) {
        abNameList = std::move(names);
        processWWW();
    }
}

void PreLoadStreamingAssets::Clear() {
    for (const std::string& name : abNameList) {
        AssetBundleMgr::Instance().Unload(name);
    }
}

// A bundle installed at the package's version or later stays, so that a newer download is not replaced by
// the package's older copy.
void PreLoadStreamingAssets::processWWW() const {
    AssetBundleStreamingAssetsData package;
    package.Init();
    for (const std::string& name : abNameList) {
        const Ref<AssetBundleBaseInfo> listed = package.GetStreamingAssetsABDict().Get(name);
        // A name that the package does not list gets the unknown version, which is also what
        // Install then receives.
        const int packagedVersion = listed ? listed->Version : AssetBundleLocalData::kUnknownVersion;
        const std::string hashedName = MD5Utility::GetABPathMD5String(name);
        if (AssetBundleLocalData::IsNoDiffLocalAssetBundle(name, packagedVersion) ||
            std::filesystem::exists(ResourcePath::GetPersistDataFilePathByHandleLocalUrl(hashedName))) {
            continue;
        }
        const auto call = Http::ReadLocal(ResourcePath::GetSTREAMASSETS_FILEPATH(hashedName));
        if (call->Block().Ok()) {
            std::string archive = call->TakeBody();
            addDownLoadABInfo(archive, name, packagedVersion);
        } else {
            // One unreadable archive does not stop the pass; the loop goes on with the next name.
            Log::Error("error -> {0}", hashedName);
        }
    }
    // The full list is opened, including the names skipped above because they needed no install.
    AssetBundleMgr::Instance().GetABCacheMgr().LoadAB(abNameList);
}

void PreLoadStreamingAssets::addDownLoadABInfo(std::string& archive, const std::string& name, int version) {
    AssetBundleLocalData::Install(archive, name, version);
}

}  // namespace wm
