/*
 * Builds the paths and addresses under which bundles are found, as plain strings; it does not
 * check that anything exists there. The ResourcePath methods work out their result on each call,
 * mostly by chaining Combine over a root, the platform folder and a file name. ResourcesPath
 * instead takes its folders once and hands out the same object from then on.
 */
#include "assets/resource_path.h"

#include "app/game_data_center.h"
#include "assets/asset_bundle_const.h"
#include "engine/base/log.h"
#include "engine/platform/folders.h"
#include "engine/platform/package.h"

namespace wm {
namespace {

std::string InPlatformFolder(std::string_view root, std::string_view fileName) {
    return ResourcePath::Combine(ResourcePath::Combine(root, AssetBundleConst::kPlatformFolder), fileName);
}

// The server's address is read on each call, so a changed one counts from the next call on.
std::string OnResourceServer(std::string_view path) {
    return ResourcePath::Combine(GameDataCenter::Instance().GameClientInfo().resUrl, path);
}

ResourcesPath RecordFolders() {
    const std::string persistent = Folders::PersistentData().string() + "/";
    // All fields but dataPath end in "/", so a file name can be appended to them directly.
    const ResourcesPath paths{.dataPath = Package::Folder().parent_path().string(),
                              .streamingAssetsPath = Package::Folder().string() + "/",
                              .WritePath = persistent,
                              .LocalBasePath = persistent,
                              .LocalDataPath = persistent + "Data/",
                              .LocalTempPath = Folders::TemporaryCache().string() + "/"};
    Log::Info("streamingAssetsPath:{0}", paths.streamingAssetsPath);
    Log::Info("LocalBasePath:{0}", paths.LocalBasePath);
    Log::Info("LocalDataPath:{0}", paths.LocalDataPath);
    Log::Info("LocalTempPath:{0}", paths.LocalTempPath);
    return paths;
}

}  // namespace

// At most one "/" goes from each side: "a/" and "/b" give "a/b", but "a//" and "b" give "a//b". An
// empty second part leaves a trailing "/", and an empty first part gives a leading one.
std::string ResourcePath::Combine(std::string_view path1, std::string_view path2) {
    path1.remove_suffix(path1.ends_with('/') ? 1 : 0);
    path2.remove_prefix(path2.starts_with('/') ? 1 : 0);
    return std::string(path1).append("/").append(path2);
}

std::string ResourcePath::GetPersistDataFilePath() {
    return Combine(Folders::PersistentData().string(), AssetBundleConst::kPlatformFolder);
}

std::string ResourcePath::GetPersistDataFilePathByHandleLocalUrl(std::string_view fileName, bool handle) {
    const std::string path = Combine(GetPersistDataFilePath(), fileName);
    return handle ? handleLocalURL(path) : path;
}

std::string ResourcePath::GET_STREAMASSETS_PATHNAME() {
    return AssetBundleConst::kPlatformFolder;
}

std::string ResourcePath::GetSTREAMASSETS_FILEPATH(std::string_view fileName) {
    return InPlatformFolder(Package::Folder().string(), fileName);
}

std::string ResourcePath::GetStreamAssetsFilePathByHandleLocalUrl(std::string_view fileName) {
    return handleLocalURL(GetSTREAMASSETS_FILEPATH(fileName));
}

std::string ResourcePath::GetStreamAssetsFilePath(std::string_view fileName) {
    return GetSTREAMASSETS_FILEPATH(fileName);
}

std::string ResourcePath::GetTemporaryCachePathFilePath(std::string_view fileName) {
    return handleLocalURL(InPlatformFolder(Folders::TemporaryCache().string(), fileName));
}

std::string ResourcePath::GetRemoteFilePath(std::string_view fileName, int remoteResVersion) {
    const std::string folder =
        InPlatformFolder(OnResourceServer("assetbundle"), std::to_string(remoteResVersion));
    // Version 12 and the name "x" end in "/12/x". An empty name is handled apart, since Combine
    // would end the folder in "/".
    return fileName.empty() ? folder : Combine(folder, fileName);
}

std::string ResourcePath::GetRemoteHotFixedILPath(std::string_view fileName) {
    return InPlatformFolder(OnResourceServer("KRX"), fileName);
}

const ResourcesPath& ResourcesPath::Get() {
    // A local static is set up by the first call, even when threads race for it, so the folders
    // are logged once.
    static const ResourcesPath paths = RecordFolders();
    return paths;
}

}  // namespace wm
