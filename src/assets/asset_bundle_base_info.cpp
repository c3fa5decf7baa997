#include "assets/asset_bundle_base_info.h"

#include "assets/bundle_list_rows.h"
#include "core/md5_utility.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/pending.h"
#include "engine/base/text.h"

namespace wm {

namespace {

constexpr int kHeaderLine = 1;

/// The rows by their first cells.
OrderedMap<std::string, BundleListRow> ReadRows(std::string_view content) {
    Pending("ConfigUtility.FilleConfig");
    OrderedMap<std::string, BundleListRow> rows;
    const List<std::string> lines = Split(content, '\n');
    if (lines.Count() <= kHeaderLine) {
        return rows;
    }
    const List<std::string> columns = Split(lines[kHeaderLine], '\t');
    for (int index = kHeaderLine + 1; index < lines.Count(); ++index) {
        const std::string_view line = Trim(lines[index]);
        if (line.empty()) {
            continue;
        }
        const List<std::string> cells = Split(line, '\t');
        if (cells.size() != columns.size()) {
            Log::Error("The bundle list ends at line {0}, whose cells do not match the header", index + 1);
            break;
        }
        BundleListRow row;
        for (int column = 0; column < columns.Count(); ++column) {
            row[std::string(Trim(columns[column]))] = Trim(cells[column]);
        }
        if (!rows.TryAdd(cells.front(), std::move(row))) {
            Log::Error("[ArgumentException]:same key is {0}   bundle list", cells.front());
        }
    }
    return rows;
}

Ref<AssetBundleBaseInfo> FromCompressedRow(const BundleListRow& row) {
    LzmaAssetBundleInfoObj record;
    record.LoadByLine(row);
    return MakeRef<AssetBundleBaseInfo>(
        AssetBundleBaseInfo{.IsLzmaAB = true,
                            .FileName = MD5Utility::GetABPathMD5String(record.AssetName),
                            .LoadABName = record.AssetName,
                            .FileSize = record.Size,
                            .ABHash = record.ABHash,
                            .Version = record.Version,
                            .OriginName = record.AssetName});
}

Ref<AssetBundleBaseInfo> FromPlainRow(const BundleListRow& row) {
    AssetBundleInfoObj record;
    record.LoadByLine(row);
    return MakeRef<AssetBundleBaseInfo>(AssetBundleBaseInfo{.IsLzmaAB = false,
                                                            .FileName = record.AssetName,
                                                            .LoadABName = record.AssetName,
                                                            .FileSize = record.Size,
                                                            .ABHash = record.Hash,
                                                            .Version = record.Version,
                                                            .OriginName = {}});
}

}  // namespace

AssetBundleBaseInfo::Dictionary AssetBundleBaseInfo::AnalysisAssetBundleInfo(bool isLzmaAB,
                                                                             std::string_view content) {
    Dictionary bundles;
    for (const auto& [key, row] : ReadRows(content)) {
        Guard("Bundle list row " + key, [&] {
            const Ref<AssetBundleBaseInfo> info = isLzmaAB ? FromCompressedRow(row) : FromPlainRow(row);
            if (!IsSafeLoadName(info->LoadABName)) {
                throw Error("The name is no path inside the bundle folder");
            }
            bundles.TryAdd(info->LoadABName, info);
        });
    }
    return bundles;
}

bool IsSafeLoadName(std::string_view name) {
    for (const std::string& part : Split(name, '/')) {
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
    }
    return name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace wm
