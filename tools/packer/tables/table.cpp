#include "packer/tables/table.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/base/text.h"

namespace wm::pack {

namespace {

std::vector<std::string> SplitCells(std::string line) {
    line.erase(line.find_last_not_of(" \t\r") + 1);
    std::vector<std::string> cells;
    for (size_t start = 0; start < line.size();) {
        const size_t end = std::min(line.find('\t', start), line.size());
        cells.emplace_back(Trim(std::string_view(line).substr(start, end - start)));
        start = end + 1;
    }
    return cells;
}

}  // namespace

std::vector<SourceLine> ReadTabSeparated(const Path& file) {
    std::istringstream stream(ReadSource(file));
    std::vector<SourceLine> lines;
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        std::vector<std::string> cells = SplitCells(line);
        if (!cells.empty() && !line.starts_with('#')) {
            lines.push_back({number, std::move(cells)});
        }
    }
    return lines;
}

void Table::AddFragment(const Path& file) {
    std::vector<SourceLine> lines = ReadTabSeparated(file);
    if (lines.empty()) {
        throw SourceError(file, "has no header line");
    }
    const SourceLine header = lines.front();
    lines.erase(lines.begin());
    AddRows(file, header, lines);
}

void Table::AddRows(const Path& file, const SourceLine& header, const std::vector<SourceLine>& lines) {
    const std::vector<size_t> places = AddColumns(file, header);
    for (const SourceLine& line : lines) {
        AddRow(file, line, places);
    }
}

bool Table::HasKey(const std::string& key) const {
    return keyOrigins.contains(key);
}

std::vector<size_t> Table::AddColumns(const Path& file, const SourceLine& header) {
    std::vector<size_t> places;
    for (const std::string& cell : header.cells) {
        const size_t equals = cell.find('=');
        const std::string name = cell.substr(0, equals);
        const auto place =
            static_cast<size_t>(std::ranges::find(columns, name, &Column::name) - columns.begin());
        if (name.empty() || std::ranges::count(places, place) > 0) {
            throw SourceError(file, header.number,
                              fmt::format("the column \"{}\" is unnamed or repeated", name));
        }
        if (places.empty() && place != 0) {
            throw SourceError(file, header.number,
                              fmt::format("the first column must be the key, \"{}\"", columns.front().name));
        }
        if (place == columns.size()) {
            columns.push_back({name, ""});
        }
        if (equals != std::string::npos) {
            std::string& fallback = columns[place].fallback;
            if (!fallback.empty() && fallback != cell.substr(equals + 1)) {
                throw SourceError(file, header.number,
                                  fmt::format("\"{}\" already has the default {}", name, fallback));
            }
            fallback = cell.substr(equals + 1);
        }
        places.push_back(place);
    }
    return places;
}

void Table::AddRow(const Path& file, const SourceLine& line, const std::vector<size_t>& places) {
    if (line.cells.size() > places.size()) {
        throw SourceError(file, line.number,
                          fmt::format("{} cells for {} columns (a title line must start with #)",
                                      line.cells.size(), places.size()));
    }
    const std::string& key = line.cells.front();
    if (key.empty()) {
        throw SourceError(file, line.number, "the key is empty");
    }
    const auto [origin, isNew] = keyOrigins.emplace(key, file.native() + ':' + std::to_string(line.number));
    if (!isNew) {
        throw SourceError(file, line.number,
                          fmt::format("the key \"{}\" is taken by {}", key, origin->second));
    }
    std::vector<std::string>& row = rows.emplace_back(columns.size());
    for (size_t index = 0; index < line.cells.size(); ++index) {
        row[places[index]] = line.cells[index];
    }
}

std::string Table::Text(std::string_view title) const {
    const auto cellOf = [this](const std::vector<std::string>& row, size_t index) -> const std::string& {
        return index < row.size() && !row[index].empty() ? row[index] : columns[index].fallback;
    };
    // The client trims a row before it cuts it, so a row that ends in an empty cell would lose that cell's
    // tab and end the table. Such a table gets a closing column that is never empty.
    const bool needsEnd = std::ranges::any_of(
        rows, [&](const std::vector<std::string>& row) { return cellOf(row, columns.size() - 1).empty(); });
    std::string text(title);
    for (size_t index = 0; index < columns.size(); ++index) {
        text += index == 0 ? '\n' : '\t';
        text += columns[index].name;
    }
    if (needsEnd) {
        text += "\t" + std::string(kRowEndColumn);
    }
    for (const std::vector<std::string>& row : rows) {
        for (size_t index = 0; index < columns.size(); ++index) {
            text += index == 0 ? '\n' : '\t';
            text += cellOf(row, index);
        }
        if (needsEnd) {
            text += "\t.";
        }
    }
    return text + '\n';
}

}  // namespace wm::pack
