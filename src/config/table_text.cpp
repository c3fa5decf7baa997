#include "config/table_text.h"

#include <algorithm>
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

}  // namespace

std::optional<std::string_view> TableRow::Cell(std::string_view column) const {
    const auto found = table->columns.find(column);
    if (found == table->columns.end()) {
        return std::nullopt;
    }
    return table->cells[firstCell + found->second];
}

void TableRow::ReportFault(std::string_view column, std::string_view fault) const {
    if (table->reportedColumns.emplace(column).second) {
        Log::Error("{0}:{1}: column {2}: {3}", table->name, line, column, fault);
    }
}

TableText::TableText(std::string_view text, std::string_view name) : name(name) {
    TakeLine(text);
    ReadHeader(TakeLine(text));
    std::unordered_set<std::string_view> firstCells;
    for (int lineNumber = kHeaderLine + 1; !text.empty(); ++lineNumber) {
        const std::string_view line = TakeLine(text);
        if (StringTool::TrimWhiteSpace(line).empty()) {
            continue;
        }
        const std::size_t first = cells.size();
        if (!AppendCells(line)) {
            Log::Error("{0}:{1}: the row has {2} cells and the header {3}; the table ends here", name,
                       lineNumber, cells.size() - first, width);
            return;
        }
        if (firstCells.insert(cells[first]).second) {
            rows.push_back({this, first, lineNumber});
        } else {
            Log::Error("[ArgumentException]:same key is {0}   {1}", cells[first], name);
        }
    }
}

void TableText::ReadHeader(std::string_view line) {
    StringTool::ForEachPiece(line, '\t', [this](std::string_view column) {
        columns[StringTool::TrimWhiteSpace(column)] = width++;
    });
}

bool TableText::AppendCells(std::string_view line) {
    const std::size_t first = cells.size();
    const std::size_t end = first + width;
    StringTool::ForEachPiece(
        line, '\t', [this](std::string_view cell) { cells.push_back(StringTool::TrimWhiteSpace(cell)); });
    // Stray tabs around a row do not count as cells.
    while (cells.size() > end && cells.back().empty()) {
        cells.pop_back();
    }
    if (cells.size() > end) {
        const auto row = cells.begin() + static_cast<std::ptrdiff_t>(first);
        const auto surplusEnd = cells.end() - static_cast<std::ptrdiff_t>(width);
        cells.erase(row, std::find_if(row, surplusEnd, [](std::string_view cell) { return !cell.empty(); }));
    }
    return cells.size() == end;
}

}  // namespace wm
