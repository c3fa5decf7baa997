#include "hotupdate/adaptors/config_base_il_adaptor.h"

#include <charconv>

#include "config/config_utility.h"
#include "engine/script/script.h"

namespace wm {
namespace {

/// `row.Name` is the text of a cell, for as long as the record is being read.
struct ConfigRow : Tracked {
    explicit ConfigRow(const TableRow& row) : row(row) {}

    const TableRow& row;
};

ScriptValue KeyOf(std::string_view cell) {
    if (cell.empty()) {
        throw Error("the key is empty");
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(cell.begin(), cell.end(), number);
    return error == std::errc() && end == cell.end() ? ScriptValue(number) : ScriptValue(cell);
}

ScriptValue LoadConfig(const ScriptValue& recordClass, std::string_view path) {
    const Ref<TextAsset> asset = ConfigUtility::LoadText(path);
    return ConfigBaseInheritanceILAdpator::Fill(recordClass, asset ? std::string_view(asset->text) : "",
                                                path);
}

}  // namespace

ScriptValue ConfigBaseInheritanceILAdpator::Fill(const ScriptValue& recordClass, std::string_view text,
                                                 std::string_view tableName) {
    const ScriptValue create = recordClass.Get("New");
    const std::string keyColumn(create().As<Ref<ConfigBase>>()->GetFirstKeyName());
    ScriptEntries records;
    ConfigUtility::ForEachRow(text, tableName, keyColumn, [&](const TableRow& row, std::string_view keyCell) {
        const ScriptValue record = create();
        record.As<Ref<ConfigBase>>()->Load(row);
        records.emplace_back(KeyOf(keyCell), record);
    });
    // So that the first row of a key is the last to be stored.
    std::ranges::reverse(records);
    return ScriptValue::FromEntries(std::move(records));
}

std::string_view ConfigBaseInheritanceILAdpator::GetFirstKeyName() const {
    keyName =
        model.TryInvoke<std::string>("GetFirstKeyName").value_or(std::string(ConfigBase::GetFirstKeyName()));
    return keyName;
}

void ConfigBaseInheritanceILAdpator::LoadByLine() {
    // The readers read the row only once the script's own reading has handed it to its base.
    const TableRow* row = CurrentRow();
    SetCurrentRow(nullptr);
    if (!row || !model.Invoke("LoadByLine", ConfigRow(*row))) {
        SetCurrentRow(row);
    }
}

WM_SCRIPT_CLASS(ConfigRow) {
    const auto get = [](const ConfigRow& row, std::string_view column) {
        const std::optional<std::string_view> cell = row.row.Cell(column);
        return cell ? ScriptValue(std::string(*cell)) : nullptr;
    };
    type.Indexer(get, [](const ConfigRow&) { throw Error("A table's row cannot be changed"); });
}

WM_SCRIPT_CLASS(ConfigBase) {
    type.Static("LoadConfig", &LoadConfig);
    type.Static("FilleConfig", &ConfigBaseInheritanceILAdpator::Fill);
    type.Method("IsContainKey", &ConfigBase::IsContainKey);
    type.Method("GetString", &ConfigBase::GetString);
    type.Method("GetLangString", &ConfigBase::GetLangString);
    type.Method("GetInt", &ConfigBase::GetValue<std::int64_t>);
    type.Method("GetFloat", &ConfigBase::GetFloat);
    type.Method("GetBool", &ConfigBase::GetValue<bool>);
    type.Method("GetVector3", &ConfigBase::GetVector3);
    type.Method("GetIntList", &ConfigBase::GetList<int>);

    // What only a script's own record may call.
    ScriptClass<ConfigBaseInheritanceILAdpator> own("ConfigBase");
    own.Method("LoadByLine",
               [](ConfigBaseInheritanceILAdpator& record, const ConfigRow& row) { record.KeepRow(row.row); });
}

}  // namespace wm
