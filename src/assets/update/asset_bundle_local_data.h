#pragma once

#include <string>

namespace wm {

/// The bundles on the device, and their saved versions.
class AssetBundleLocalData {
public:
    /// Whether the file is there and its saved version is at least `version`.
    static bool IsNoDiffLocalAssetBundle(const std::string& assetbundleName, int version,
                                         const std::string& localFullPath);
    static bool IsNoDiffLocalAssetBundle(const std::string& assetbundleName, int version);
    static bool IsNoDiffDownloadAB(const std::string& assetbundleName, int version);
    static bool IsNoDiffCopyAB(const std::string& assetbundleName, int version);

    /// A copy of this version is replaced by the next update.
    static constexpr int kUnknownVersion = 0;

    /// Puts the bundle of a scrambled archive in its place, saves its version and drops the old one from the
    /// cache. A failure is logged and keeps the saved version; once the archive is unscrambled, the old
    /// bundle is gone. The archive is unscrambled where it stands, and its storage is left to the caller for
    /// the next one.
    static bool Install(std::string& archive, const std::string& assetbundleName, int version);

    /// The same without saving a version or closing an open copy of the bundle, for the vest edition.
    static bool Unpack(std::string& archive, const std::string& assetbundleName);

    static void ForgetVersion(const std::string& assetbundleName);
};

}  // namespace wm
