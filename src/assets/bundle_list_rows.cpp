#include "assets/bundle_list_rows.h"

#include "engine/base/text.h"

namespace wm {

void BundleListRow::LoadByLine() {
    WM_READ_COLUMNS(AssetName);
    Size = Parse<int>(GetString("Size"));
    Version = Parse<int>(GetString("Version"));
}

void LzmaAssetBundleInfoObj::LoadByLine() {
    BundleListRow::LoadByLine();
    WM_READ_COLUMNS(ABHash);
}

void AssetBundleInfoObj::LoadByLine() {
    BundleListRow::LoadByLine();
    WM_READ_COLUMNS(Hash);
}

}  // namespace wm
