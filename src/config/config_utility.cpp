/*
 * Fetches a table's text asset from its bundle, and walks the rows of a table text so that a row
 * that throws does not stop the ones after it.
 */
#include "config/config_utility.h"

#include "assets/asset_bundle_mgr.h"
#include "assets/local_asset_mgr.h"
#include "engine/base/log.h"

namespace wm {
namespace {

Ref<TextAsset> LoadFromBundle(std::string_view fileName, std::string_view assetName) {
    const Ref<TextAsset> asset = LocalAssetMgr::Instance().LoadConfig(fileName, assetName);
    // Runs whether or not the asset was found, so each load is paired with one unload.
    AssetBundleMgr::Instance().Unload(Format("config/{0}", fileName));
    return asset;
}

}  // namespace

Ref<TextAsset> ConfigUtility::LoadText(std::string_view fileName, std::string_view assetName) {
    // Without a slash `rfind` returns npos, and npos + 1 wraps to 0, so the whole name is kept:
    // "pet/skill" gives "skill", and "item" gives "item".
    const std::string_view lastPart = fileName.substr(fileName.rfind('/') + 1);
    const Ref<TextAsset> asset = LoadFromBundle(fileName, assetName.empty() ? lastPart : assetName);
    if (!asset) {
        Log::Error("ConfigUtility.LoadConfig() textAsset = null _fileName:{0}", fileName);
    }
    return asset;
}

void ConfigUtility::ForEachRow(std::string_view text, std::string_view tableName, std::string_view keyColumn,
                               const RowAction& action) {
    const TableText table(text, tableName);
    for (const TableRow& row : table.Rows()) {
        const auto keyCell = row.Cell(keyColumn);
        // A row without a key cell ends the whole walk, not just this row; the rows already passed
        // to the action keep their effect.
        if (!keyCell) {
            return;
        }
        try {
            action(row, *keyCell);
        } catch (const std::exception& error) {
            Log::Error("{0}:{1}: the row is left out: {2}", tableName, row.line, error.what());
        }
    }
}

}  // namespace wm
