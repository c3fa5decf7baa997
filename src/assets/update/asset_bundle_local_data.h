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
    /// cache. A failure is logged, and changes nothing. The archive is unscrambled where it stands, and its
    /// storage is left to the caller for the next one.
    static bool Install(std::string& archive, const std::string& assetbundleName, int version);

    /// For the vest edition: without saving a version or closing an open copy of the bundle, and with the old
    /// bundle deleted before the extraction.
    static bool Unpack(std::string& archive, const std::string& assetbundleName);

    static void ForgetVersion(const std::string& assetbundleName);

private:
    static bool Extract(std::string& archive, const std::string& assetbundleName, bool removesOldFirst);
};

}  // namespace wm
