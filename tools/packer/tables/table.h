#pragma once

#include "packer/step.h"

#include <unordered_map>

namespace wm::pack {

// A line of a tab-separated source that is neither blank nor a comment.
struct SourceLine {
    int number = 0;
    std::vector<std::string> cells;
};

std::vector<SourceLine> ReadTabSeparated(const Path& file);

// A table put together from fragments, whose columns are matched by name. The first column is the key.
class Table {
public:
    // A header of column names, each optionally "Name=default", followed by rows.
    void AddFragment(const Path& file);
    void AddRows(const Path& file, const SourceLine& header, const std::vector<SourceLine>& lines);

    bool HasKey(const std::string& key) const;
    // Closes a table whose last column may be empty in some row; no record reads it.
    static constexpr std::string_view kRowEndColumn = "RowEnd";
    // As the client reads it: a title line, the header, the rows.
    std::string Text(std::string_view title) const;

private:
    struct Column {
        std::string name;
        std::string fallback;
    };

    std::vector<size_t> AddColumns(const Path& file, const SourceLine& header);
    void AddRow(const Path& file, const SourceLine& line, const std::vector<size_t>& places);

    std::vector<Column> columns;
    std::vector<std::vector<std::string>> rows;
    std::unordered_map<std::string, std::string> keyOrigins;
};

}  // namespace wm::pack
