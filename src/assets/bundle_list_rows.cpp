#include "assets/bundle_list_rows.h"

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace wm {

namespace {

const std::string& Cell(const BundleListRow& row, const std::string& column) {
    const auto cell = row.find(column);
    if (cell == row.end()) {
        throw Error("There is no column " + column);
    }
    return cell->second;
}

template <class Record>
void LoadSharedColumns(Record& record, const BundleListRow& row) {
    record.AssetName = Cell(row, Record::GetFirstKeyName());
    record.Size = Parse<int>(Cell(row, "Size"));
    record.Version = Parse<int>(Cell(row, "Version"));
}

}  // namespace

void LzmaAssetBundleInfoObj::LoadByLine(const BundleListRow& row) {
    LoadSharedColumns(*this, row);
    ABHash = Cell(row, "ABHash");
}

void AssetBundleInfoObj::LoadByLine(const BundleListRow& row) {
    LoadSharedColumns(*this, row);
    Hash = Cell(row, "Hash");
}

void LzmaABConfig::LoadByLine(const BundleListRow& row) {
    LoadSharedColumns(*this, row);
    Hash = Cell(row, "Hash");
}

}  // namespace wm
