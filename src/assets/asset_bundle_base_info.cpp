#include "assets/asset_bundle_base_info.h"

#include "assets/bundle_list_rows.h"
#include "config/config_utility.h"
#include "core/md5_utility.h"
#include "engine/base/log.h"
#include "engine/io/files.h"

namespace wm {

namespace {

void TakeOwnColumns(AssetBundleBaseInfo& info, const LzmaAssetBundleInfoObj& row) {
    info.IsLzmaAB = true;
    info.FileName = MD5Utility::GetABPathMD5String(row.AssetName);
    info.ABHash = row.ABHash;
    info.OriginName = row.AssetName;
}

void TakeOwnColumns(AssetBundleBaseInfo& info, const AssetBundleInfoObj& row) {
    info.FileName = row.AssetName;
    info.ABHash = row.Hash;
}

template <class Row>
AssetBundleBaseInfo::Dictionary ReadList(std::string_view content) {
    OrderedMap<std::string, Ref<Row>> rows;
    ConfigUtility::FilleConfig(content, rows, "bundle list");
    AssetBundleBaseInfo::Dictionary bundles;
    for (const auto& [name, row] : rows) {
        if (!Files::IsSafeRelativeName(name)) {
            Log::Error("The bundle list names \"{0}\", which is no path inside the bundle folder", name);
            continue;
        }
        const auto info = MakeRef<AssetBundleBaseInfo>();
        info->LoadABName = name;
        info->FileSize = row->Size;
        info->Version = row->Version;
        TakeOwnColumns(*info, *row);
        bundles.Set(name, info);
    }
    return bundles;
}

}  // namespace

AssetBundleBaseInfo::Dictionary AssetBundleBaseInfo::AnalysisAssetBundleInfo(bool isLzmaAB,
                                                                             std::string_view content) {
    return isLzmaAB ? ReadList<LzmaAssetBundleInfoObj>(content) : ReadList<AssetBundleInfoObj>(content);
}

}  // namespace wm
