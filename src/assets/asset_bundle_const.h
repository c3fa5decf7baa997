#pragma once

#include <string>
#include <string_view>

namespace wm {

/// The fixed names of the bundle pipeline.
class AssetBundleConst {
public:
    /// This build's folder in the package, on the resource server and among the persistent data.
    static constexpr const char* kPlatformFolder = "Linux";

    static constexpr const char* LZMAASSETBUNDLEINFOFILE = "0AB5A3B3-E022-A406-FB9D-33358062F55E";
    static constexpr const char* ASSETBUNDLEINFOFILE = "assetbundleinfo.txt";
    static constexpr const char* DIFFERENCEASSETBUNDLEINFOFILE = "temp_differenceassetbundleinfo.txt";
    static constexpr const char* ENCRYABINFOFILE = "043CD9BC-47D1-107E-B7A6-E63B8CDC6A4D";
    static constexpr const char* LZMAFILE_POSTFIX = "";
    static constexpr const char* PATCHFILENAME_LOCALAB = "patch_localab.tmp";
    static constexpr const char* PATCHFILENAME_DOWNLOADAB = "patch_downloadab.tmp";
    static constexpr const char* PATCHFILENAME_COPYAB = "patch_copyab.tmp";
    static constexpr int CANHTTPTRY_DOWNLOADCOUNT = 3;
    static constexpr int CANWWWTRY_DOWNLOADCOUNT = 3;

    // The settings that hold a bundle's version.
    static std::string GetLocalABFileName(const std::string& name) { return "LOCAL_AB_" + name; }
    static std::string GetLocalDownloadFileName(const std::string& name) { return "DOWNLOAD_AB_" + name; }
    static std::string GetLocalCopyFileName(const std::string& name) { return "COPY_AB_" + name; }

    /// Whether the name holds that of one of the list files.
    static bool IsABTxtFile(std::string_view fileName);
};

}  // namespace wm
