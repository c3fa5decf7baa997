#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "config/table_text.h"
#include "core/string_tool.h"
#include "engine/base/list.h"
#include "engine/base/math.h"

namespace wm {

/// The base of every table record; docs/tables.md shows one. The readers work only inside `LoadByLine`.
/// A text or list that is absent is empty. A number, enumerator or truth value that is absent or malformed
/// is 0, with an error in the log that names table, line and column.
class ConfigBase {
public:
    virtual ~ConfigBase() = default;

    virtual std::string_view GetFirstKeyName() const { return "ID"; }

    /// Fills the record's fields from the current row.
    virtual void LoadByLine() = 0;

    /// Runs `LoadByLine` with `row` as the current row.
    void Load(const TableRow& row);

    /// A finished record keeps no reference to its row.
    void ResetLineValue() { lineValue = nullptr; }

    bool IsContainKey(std::string_view column) const { return Cell(column).has_value(); }

    template <class T>
    T GetValue(std::string_view column) const {
        if constexpr (std::is_same_v<T, std::string>) {
            return GetString(column);
        } else {
            return Guarded<T>(column, [&] { return *StringTool::ParseValue<T>(FilledCell(column)); });
        }
    }

    /// For a column that may be absent or empty.
    template <class T>
    T GetValueOr(std::string_view column, T fallback) const {
        return Text(column).empty() ? fallback : GetValue<T>(column);
    }

    std::string GetString(std::string_view column) const { return std::string(Text(column)); }
    int GetInt(std::string_view column) const;
    std::uint32_t GetUInt(std::string_view column) const;
    float GetFloat(std::string_view column) const;

    /// These read the current language's column, such as "Name_EN", and never fall back on the plain one.
    std::string GetLangString(std::string_view column) const;
    List<std::string> GetLangStrList(std::string_view column) const;

    template <class T>
    T GetLangValue(std::string_view column) const {
        return GetValue<T>(LanguageColumn(column));
    }

    /// "x;y;z", and zero for any other number of parts.
    Vec3 GetVector3(std::string_view column) const;

    /// "x;y;z|x;y;z".
    List<Vec3> GetVector3List(std::string_view column) const;

    /// "1;2;3".
    template <class T>
    List<T> GetList(std::string_view column) const {
        return Guarded<List<T>>(column, [&] { return StringTool::GetList<T>(Text(column), ';'); });
    }

    /// "1,2;3". An empty group is an empty list.
    template <class T>
    List<List<T>> GetListList(std::string_view column) const {
        List<List<T>> groups;
        if (const std::string_view text = Text(column); !text.empty()) {
            groups.reserve(static_cast<std::size_t>(std::ranges::count(text, ';')) + 1);
            StringTool::ForEachPiece(text, ';', [&](std::string_view group) {
                groups.push_back(
                    Guarded<List<T>>(column, [&] { return StringTool::GetList<T>(group, ','); }));
            });
        }
        return groups;
    }

    /// "a;b", and zeros for any other number of parts. Only `ParseIntPair` logs that; with `isLog` the place
    /// of the cell stands in for an empty message.
    std::pair<int, int> ParseIntPair(std::string_view column, std::string_view message = {},
                                     bool isLog = true) const;
    std::pair<std::uint32_t, std::uint32_t> ParseUIntPair(std::string_view column) const;
    std::pair<std::string, int> ParseStringIntPair(std::string_view column) const;

    /// Reads a field with the reader that suits its type.
    template <class T>
    void Read(std::string_view column, T& field) const {
        field = GetValue<T>(column);
    }

    template <class T>
    void Read(std::string_view column, List<T>& field) const {
        field = GetList<T>(column);
    }

    template <class T>
    void Read(std::string_view column, List<List<T>>& field) const {
        field = GetListList<T>(column);
    }

    void Read(std::string_view column, Vec3& field) const { field = GetVector3(column); }
    void Read(std::string_view column, List<Vec3>& field) const { field = GetVector3List(column); }

protected:
    /// The row that the readers read.
    const TableRow* CurrentRow() const { return lineValue; }
    void SetCurrentRow(const TableRow* row) { lineValue = row; }

    template <class... Fields>
    void ReadColumns(std::string_view names, Fields&... fields) const {
        (Read(TakeName(names), fields), ...);
    }

    template <class... Fields>
    void ReadLangColumns(std::string_view names, Fields&... fields) const {
        ((fields = GetLangString(TakeName(names))), ...);
    }

    /// The current language's column of that name.
    static std::string LanguageColumn(std::string_view column);

private:
    template <class T, class Reader>
    T Guarded(std::string_view column, Reader read) const {
        try {
            return read();
        } catch (const Error& error) {
            Row().ReportFault(column, error.what());
            return T{};
        }
    }

    static std::string_view TakeName(std::string_view& names);

    const TableRow& Row() const;
    std::optional<std::string_view> Cell(std::string_view column) const;
    std::string_view Text(std::string_view column) const { return Cell(column).value_or(""); }
    std::string_view FilledCell(std::string_view column) const;

    const TableRow* lineValue = nullptr;
};

/// Inside `LoadByLine`: reads each field from the column of the same name.
#define WM_READ_COLUMNS(...) ReadColumns(#__VA_ARGS__, __VA_ARGS__)

/// The same for texts in the current language.
#define WM_READ_LANG_COLUMNS(...) ReadLangColumns(#__VA_ARGS__, __VA_ARGS__)

}  // namespace wm
