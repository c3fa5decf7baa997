/*
 * Installs every bundle that the packed content lists, once from the package and once from the
 * server's folder, and compares each result with its source bundle. A bundle goes from its
 * scrambled file through descrambling and extraction to a temporary folder. The lists returned by
 * both runs are then compared with each other.
 */
#include <gtest/gtest.h>

#include "assets/asset_bundle_base_info.h"
#include "assets/asset_bundle_const.h"
#include "assets/asset_bundle_encryption.h"
#include "assets/lzma_decompress_mgr.h"
#include "engine/io/files.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

const std::string kContent = WM_CONTENT_DIR;

AssetBundleBaseInfo::Dictionary InstallAll(const std::string& source) {
    const test::TempFolder device;
    auto list = AssetBundleBaseInfo::AnalysisAssetBundleInfo(
        true, Files::Read(source + AssetBundleConst::LZMAASSETBUNDLEINFOFILE));
    for (const auto& [name, info] : list) {
        SCOPED_TRACE(name);
        // The file lies under its hashed name, but the plain asset name is the key for
        // descrambling it.
        const std::string scrambled = Files::Read(source + info->FileName);
        EXPECT_EQ(std::ssize(scrambled), info->FileSize);
        const std::string archive = AssetBundleEncryption::DecryBytes(scrambled, name);
        EXPECT_TRUE(QNLzmaDecompressMgr::DecompressFileLZMA(std::span(archive), device / name));
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both bundles in full.
        EXPECT_TRUE(device.Read(name) == Files::Read(kContent + "/bundles/" + name + ".bundle"));
    }
    return list;
}

TEST(PackedContent, EveryBundleInstallsFromThePackageAndFromTheServer) {
    const auto packaged = InstallAll(kContent + "/package/Linux/");
    const auto served = InstallAll(kContent + "/server/assetbundle/Linux/" +
                                   Files::Read(kContent + "/server/version.txt") + "/");
    // The package carries fewer bundles than the server. Those named below must be in it, in the
    // same version as the server's.
    EXPECT_LT(packaged.size(), served.size());
    for (const char* name :
         {"config/sys/premessage", "config/sys/loadabpolicy", "dependent/ui/atlas/loading1atlas",
          "dependent/ui/atlas/ui2atlas", "dependent/ui/atlas/bigresatlas", "dependent/ui/atlas/font"}) {
        ASSERT_TRUE(packaged.Contains(name)) << name;
        EXPECT_EQ(packaged.At(name)->Version, served.At(name)->Version);
    }
}

}  // namespace
}  // namespace wm
