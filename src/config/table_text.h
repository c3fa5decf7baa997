#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wm {

class TableText;

/// One data line of a `TableText`.
struct TableRow {
    /// The trimmed cell, or nothing when the table has no such column.
    std::optional<std::string_view> Cell(std::string_view column) const;

    /// Logs a fault of the data with table, line and column; once for each column, however many rows have it.
    void ReportFault(std::string_view column, std::string_view fault) const;

    const TableText* table;
    /// The row's trimmed text, cut into cells when the row is read.
    std::string_view text;
    int line;
};

/// A tab-separated table cut into cells, which point into the text. Line 1 is free text, line 2 the header.
/// Lines are trimmed first. Of rows with the same first cell the first is kept, and a row with a wrong number
/// of cells ends the table, unreported.
/// Only the cells of the row read last are held, so that a large table is not held twice over.
class TableText {
public:
    TableText(std::string_view text, std::string_view name);
    TableText(const TableText&) = delete;

    const std::vector<TableRow>& Rows() const { return rows; }

private:
    friend struct TableRow;

    void ReadHeader(std::string_view line);
    void ReserveRows(std::string_view body);
    /// Cuts `line` into `cells` and tells whether it has the header's number of them.
    bool CutCells(std::string_view line) const;
    const std::vector<std::string_view>& CellsOf(const TableRow& row) const;
    std::optional<std::size_t> ColumnIndex(std::string_view column, const TableRow& row) const;

    /// A column name that a row looked up, and where it is; no place when the table lacks it.
    struct Lookup {
        std::string column;
        std::optional<std::size_t> place;
    };

    std::string name;
    std::size_t width = 0;
    std::unordered_map<std::string_view, std::size_t> columns;
    std::vector<TableRow> rows;
    // The cells of `cutRow`.
    mutable std::vector<std::string_view> cells;
    mutable const TableRow* cutRow = nullptr;
    mutable std::set<std::string, std::less<>> reportedColumns;

    // The lookups of the row read last, in their order, and how many the current row has made.
    mutable std::vector<Lookup> lookups;
    mutable const TableRow* readingRow = nullptr;
    mutable std::size_t lookupsOfRow = 0;
};

}  // namespace wm
