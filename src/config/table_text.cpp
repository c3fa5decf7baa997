#include "config/table_text.h"

#include <algorithm>
#include <memory_resource>
#include <unordered_set>

#include "core/string_tool.h"
#include "engine/base/log.h"

namespace wm {
namespace {

constexpr int kHeaderLine = 2;

std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

// By searching, which is vectorised, where a loop over the bytes is not.
std::size_t CountLines(std::string_view text) {
    std::size_t lines = 1;
    for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
        ++lines;
    }
    return lines;
}

}  // namespace

std::optional<std::string_view> TableRow::Cell(std::string_view column) const {
    const auto place = table->ColumnIndex(column, *this);
    if (!place) {
        return std::nullopt;
    }
    return table->CellsOf(*this)[*place];
}

void TableRow::ReportFault(std::string_view column, std::string_view fault) const {
    if (table->reportedColumns.emplace(column).second) {
        Log::Error("{0}:{1}: column {2}: {3}", table->name, line, column, fault);
    }
}

TableText::TableText(std::string_view text, std::string_view name) : name(name) {
    TakeLine(text);
    ReadHeader(TakeLine(text));
    ReserveRows(text);
    // The keys seen so far live only while the table is cut, so their nodes come from one arena.
    std::pmr::monotonic_buffer_resource keyArena;
    std::pmr::unordered_set<std::string_view> firstCells(rows.capacity(), &keyArena);
    for (int lineNumber = kHeaderLine + 1; !text.empty(); ++lineNumber) {
        const std::string_view line = StringTool::TrimWhiteSpace(TakeLine(text));
        if (line.empty()) {
            continue;
        }
        // A row is cut only when it is read; here its tabs are counted. A row of another width ends the
        // table, and so does one whose last cell is empty, as trimming took its tab.
        if (static_cast<std::size_t>(std::ranges::count(line, '\t')) + 1 != width) {
            return;
        }
        const std::string_view key = line.substr(0, line.find('\t'));
        if (firstCells.insert(key).second) {
            rows.push_back({this, line, lineNumber});
        } else {
            Log::Error("[ArgumentException]:same key is {0}   {1}", key, name);
        }
    }
}

void TableText::ReadHeader(std::string_view line) {
    StringTool::ForEachPiece(line, '\t', [this](std::string_view column) {
        columns[StringTool::TrimWhiteSpace(column)] = width++;
    });
}

// Reserving first spares the many copies of growing the rows of a large table.
void TableText::ReserveRows(std::string_view body) {
    rows.reserve(CountLines(body));
}

bool TableText::CutCells(std::string_view line) const {
    cells.clear();
    cutRow = nullptr;
    StringTool::ForEachPiece(
        line, '\t', [this](std::string_view cell) { cells.push_back(StringTool::TrimWhiteSpace(cell)); });
    return cells.size() == width;
}

// A row is read a column at a time, all its columns before the next row's, so each row is cut once more.
const std::vector<std::string_view>& TableText::CellsOf(const TableRow& row) const {
    if (cutRow != &row) {
        CutCells(row.text);
        cutRow = &row;
    }
    return cells;
}

// A record reads the same columns in the same order on every row, so the n-th lookup of a row is nearly
// always the n-th of the row before. Comparing with that one first spares hashing every name of every row.
std::optional<std::size_t> TableText::ColumnIndex(std::string_view column, const TableRow& row) const {
    if (readingRow != &row) {
        readingRow = &row;
        lookupsOfRow = 0;
    }
    const std::size_t ordinal = lookupsOfRow++;
    if (ordinal < lookups.size() && lookups[ordinal].column == column) {
        return lookups[ordinal].place;
    }
    const auto found = columns.find(column);
    const auto place = found == columns.end() ? std::nullopt : std::optional(found->second);
    lookups.resize(std::max(lookups.size(), ordinal + 1));
    lookups[ordinal] = {std::string(column), place};
    return place;
}

}  // namespace wm
