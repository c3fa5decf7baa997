#include "assets/update/asset_bundle_local_data.h"

#include <filesystem>

#include "assets/asset_bundle_encryption.h"
#include "assets/game_ab_mgr.h"
#include "assets/resource_path.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/settings_store.h"

namespace wm {
namespace {

bool IsCurrent(const std::string& versionKey, int version, const std::string& path) {
    const int saved = SettingsStore::Shared().GetInt(versionKey);
    std::error_code error;
    return saved != AssetBundleLocalData::kUnknownVersion && saved >= version &&
           std::filesystem::is_regular_file(path, error);
}

std::string InstalledPath(const std::string& name) {
    return ResourcePath::GetPersistDataFilePathByHandleLocalUrl(name);
}

}  // namespace

bool AssetBundleLocalData::IsNoDiffLocalAssetBundle(const std::string& assetbundleName, int version,
                                                    const std::string& localFullPath) {
    return IsCurrent(AssetBundleConst::GetLocalABFileName(assetbundleName), version, localFullPath);
}

bool AssetBundleLocalData::IsNoDiffLocalAssetBundle(const std::string& assetbundleName, int version) {
    return IsNoDiffLocalAssetBundle(assetbundleName, version, InstalledPath(assetbundleName));
}

bool AssetBundleLocalData::IsNoDiffDownloadAB(const std::string& assetbundleName, int version) {
    return IsCurrent(AssetBundleConst::GetLocalDownloadFileName(assetbundleName), version,
                     InstalledPath(assetbundleName));
}

bool AssetBundleLocalData::IsNoDiffCopyAB(const std::string& assetbundleName, int version) {
    return IsCurrent(AssetBundleConst::GetLocalCopyFileName(assetbundleName), version,
                     InstalledPath(assetbundleName));
}

bool AssetBundleLocalData::Install(std::string& archive, const std::string& assetbundleName, int version) {
    if (!Unpack(archive, assetbundleName)) {
        return false;
    }
    SettingsStore::Shared().SetInt(AssetBundleConst::GetLocalABFileName(assetbundleName), version);
    ABCacheMgr& cache = GameABMgr::Instance().GetABCacheMgr();
    if (cache.IsContain(assetbundleName)) {
        cache.Unload(assetbundleName, false);
    }
    return true;
}

bool AssetBundleLocalData::Unpack(std::string& archive, const std::string& assetbundleName) {
    try {
        const std::string target = Files::Below(ResourcePath::GetPersistDataFilePath(), assetbundleName);
        const std::span<const char> plain = AssetBundleEncryption::DecryInPlace(archive, assetbundleName);
        // Then a bundle whose extraction fails is missing, not left as the one it was to replace.
        std::filesystem::remove(target);
        Log::Debug(target);
        AssetBundleDownloadInfo::DecompressLocalLzmaAssetBundle(plain, target);
    } catch (const std::exception& error) {
        Log::Error("Expand Add Patch Err: {0}", error.what());
        return false;
    }
    return true;
}

void AssetBundleLocalData::ForgetVersion(const std::string& assetbundleName) {
    SettingsStore::Shared().DeleteKey(AssetBundleConst::GetLocalABFileName(assetbundleName));
}

}  // namespace wm
