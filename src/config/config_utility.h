#pragma once

#include <functional>
#include <string_view>

#include "config/config_base.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "engine/io/asset.h"

namespace wm {

/// Turns table texts into records.
class ConfigUtility {
public:
    /// The text of the table in bundle "config/<fileName>". The asset's name is by default the last part of
    /// that path. Empty, with an error in the log, when there is none.
    static Ref<TextAsset> LoadText(std::string_view fileName, std::string_view assetName = {});

    /// Leaves `target` as it was when the table is missing.
    template <class K, class V>
    static void LoadConfig(std::string_view fileName, OrderedMap<K, Ref<V>>& target) {
        if (const Ref<TextAsset> asset = LoadText(fileName)) {
            FilleConfig(asset->text, target, fileName);
        }
    }

    /// Replaces the records, which keep the order of their lines. The first row of a key wins. A row whose
    /// key is malformed, or whose record throws, is logged and left out.
    template <class K, class V>
    static void FilleConfig(std::string_view text, OrderedMap<K, Ref<V>>& target,
                            std::string_view tableName) {
        target.clear();
        ForEachRow(text, tableName, V().GetFirstKeyName(),
                   [&](const TableRow& row, std::string_view keyCell) {
                       const K key = ParseKey<K>(keyCell);
                       const Ref<V> record = MakeRef<V>();
                       record->Load(row);
                       target.TryAdd(key, record);
                   });
    }

    using RowAction = std::function<void(const TableRow& row, std::string_view keyCell)>;

    /// For records whose class is known only at run time. A row whose action throws is logged.
    static void ForEachRow(std::string_view text, std::string_view tableName, std::string_view keyColumn,
                           const RowAction& action);

private:
    template <class K>
    static K ParseKey(std::string_view cell) {
        if constexpr (std::is_same_v<K, std::string>) {
            return std::string(cell);
        } else if (const auto key = StringTool::ParseValue<K>(cell)) {
            return *key;
        }
        throw Error("the key is empty");
    }
};

}  // namespace wm
