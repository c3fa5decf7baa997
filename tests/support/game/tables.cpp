/*
 * Writes table texts for tests and loads the sample game's tables into the registry. TableOf
 * splits header and rows with the same helper, fills the gaps from the header's defaults and joins
 * all with tabs. Both loaders make sure that the bundles can be opened before they go through the
 * game's own list of tables.
 */
#include "support/game/tables.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/config_tables.h"
#include "engine/io/asset_bundle.h"

namespace wm::test {
namespace {

// Every bar becomes a tab first, so an escaped bar is then a backslash and a tab, which the second
// replacement turns back into a bar. Thus a|b\|c gives the two cells "a" and "b|c".
List<std::string> Cells(std::string_view line) {
    const std::string tabbed = ReplaceAll(line, "|", "\t");
    return Split(ReplaceAll(tabbed, "\\\t", "|"), '\t');
}

List<ConfigListEntry> AllEntries() {
    const ConfigLists lists = ConfigTableOrder();
    List<ConfigListEntry> entries(lists.preLoad.begin(), lists.preLoad.end());
    entries.Append({lists.others.begin(), lists.others.end()});
    return entries;
}

void OpenSampleBundles() {
    // This one bundle serves as the probe: a resolver that already finds it is left in place.
    if (!Assets::OpenBundle("config/message")) {
        Assets::SetResolver(Assets::FolderResolver(WM_CONTENT_DIR "/bundles"));
    }
}

}  // namespace

std::string TableOf(std::string_view header, std::initializer_list<std::string_view> rows) {
    List<std::string> names;
    List<std::string> defaults;
    for (const std::string& column : Cells(header)) {
        const List<std::string> parts = Split(column, '=');
        names.push_back(parts.front());
        defaults.push_back(parts.Count() > 1 ? parts.back() : "");
    }
    List<List<std::string>> filled;
    for (const std::string_view row : rows) {
        List<std::string> cells = Cells(row);
        // Short rows grow to the header's width, and longer ones keep their extra cells, which
        // have no default. With the header "ID|Kind=3", the row "7" becomes 7 and 3.
        cells.resize(std::max(cells.size(), names.size()));
        for (int index = 0; index < names.Count(); ++index) {
            cells[index] = cells[index].empty() ? defaults[index] : cells[index];
        }
        filled.push_back(std::move(cells));
    }
    // As the packer does: a row that ends in an empty cell would be trimmed short and end the table.
    const bool needsEnd = std::ranges::any_of(filled, [](const auto& cells) { return cells.back().empty(); });
    // A title line comes before the column names. With the end column, the cells "7" and "" are
    // written as 7, two tabs and a dot.
    std::string text = "A test's table\n" + Join(names, "\t") + (needsEnd ? "\tRowEnd\n" : "\n");
    for (const List<std::string>& cells : filled) {
        text += Join(cells, "\t") + (needsEnd ? "\t.\n" : "\n");
    }
    return text;
}

void LoadSampleTables(std::initializer_list<std::string_view> paths) {
    OpenSampleBundles();
    const List<ConfigListEntry> entries = AllEntries();
    for (const std::string_view path : paths) {
        const int index =
            entries.FindIndex([&](const auto& entry) { return EqualsIgnoreCase(entry.path, path); });
        if (index < 0) {
            throw Error(Format("No table is loaded from \"{0}\"", path));
        }
        ConfigRegistry::Load(entries[index]);
    }
}

void LoadAllSampleTables() {
    OpenSampleBundles();
    for (const ConfigListEntry& entry : AllEntries()) {
        ConfigRegistry::Load(entry);
    }
}

}  // namespace wm::test
