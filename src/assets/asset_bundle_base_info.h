#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

namespace wm {

/// One bundle of a bundle list.
struct AssetBundleBaseInfo {
    using Dictionary = OrderedMap<std::string, Ref<AssetBundleBaseInfo>>;

    /// Reads a list into its bundles by load name. A faulty row, or one whose name would lead out of the
    /// bundle folder, is logged and left out.
    static Dictionary AnalysisAssetBundleInfo(bool isLzmaAB, std::string_view content);

    bool IsLzmaAB = false;
    /// Its name in the package and on the resource server.
    std::string FileName;
    std::string LoadABName;
    std::int64_t FileSize = 0;
    std::string ABHash;
    int Version = 0;
    std::string OriginName;
};

/// One bundle of the newest list, and whether its archive comes from the package.
struct GameNewestAssetBundleInfo {
    bool IsStreamingAssets = false;
    Ref<AssetBundleBaseInfo> AssetBundleInfo;
};

}  // namespace wm
