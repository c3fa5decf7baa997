#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace wm {

/// The cells of one line of a bundle list, by column name.
using BundleListRow = std::map<std::string, std::string>;

// `LoadByLine` throws on a row that lacks a column, or whose size or version is no 32-bit number.

/// A row of the list of compressed bundles, the form that is in use.
struct LzmaAssetBundleInfoObj {
    static std::string GetFirstKeyName() { return "AssetName"; }
    void LoadByLine(const BundleListRow& row);

    std::string AssetName;
    std::int64_t Size = 0;
    std::string ABHash;
    int Version = 0;
};

/// A row of a list of plain bundles.
struct AssetBundleInfoObj {
    static std::string GetFirstKeyName() { return "AssetName"; }
    void LoadByLine(const BundleListRow& row);

    std::string AssetName;
    std::int64_t Size = 0;
    std::string Hash;
    int Version = 0;
};

/// The row as an entry of the bundle cache holds it.
struct LzmaABConfig {
    static std::string GetFirstKeyName() { return "AssetName"; }
    void LoadByLine(const BundleListRow& row);

    std::string AssetName;
    int Size = 0;
    int Version = 0;
    std::string Hash;
};

}  // namespace wm
