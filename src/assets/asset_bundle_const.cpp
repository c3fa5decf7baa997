#include "assets/asset_bundle_const.h"

#include "engine/base/text.h"

namespace wm {

bool AssetBundleConst::IsABTxtFile(std::string_view fileName) {
    return Contains(fileName, ASSETBUNDLEINFOFILE) || Contains(fileName, DIFFERENCEASSETBUNDLEINFOFILE) ||
           Contains(fileName, LZMAASSETBUNDLEINFOFILE) || Contains(fileName, ENCRYABINFOFILE);
}

}  // namespace wm
