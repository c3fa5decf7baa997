#pragma once

#include <cstdint>
#include <string>

#include "config/config_base.h"

namespace wm {

/// What the rows of every form of bundle list have. One whose size or version is no 32-bit number throws.
struct BundleListRow : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "AssetName"; }
    void LoadByLine() override;

    std::string AssetName;
    std::int64_t Size = 0;
    int Version = 0;
};

/// A row of the list of compressed bundles, the form that is in use.
struct LzmaAssetBundleInfoObj : BundleListRow {
    void LoadByLine() override;

    std::string ABHash;
};

/// A row of a list of plain bundles.
struct AssetBundleInfoObj : BundleListRow {
    void LoadByLine() override;

    std::string Hash;
};

/// The row that an entry of the bundle cache holds has the same columns.
using LzmaABConfig = AssetBundleInfoObj;

}  // namespace wm
