/*
 * Gathers the .tsv files by table, a main file and the fragments of its ".d" folder, and plans one
 * job for each table that merges them into a text.
 */
#include "engine/base/text.h"
#include "packer/step.h"
#include "packer/tables/table.h"

#include <map>

namespace wm::pack {

namespace {

// "scene/npc" for both tables/scene/npc.tsv and tables/scene/npc.d/meadow.tsv.
std::string TablePath(const Path& relative) {
    // Only the folder directly above the file is checked, so fragments cannot lie deeper inside a
    // ".d" folder.
    Path table = relative.parent_path().extension() == ".d" ? relative.parent_path() : relative;
    return ToLower(table.replace_extension().generic_string());
}

void PlanTables(Plan& plan) {
    std::map<std::string, std::vector<Path>> tables;
    for (const Path& file : plan.Files("tables", ".tsv")) {
        const Path relative = file.lexically_relative(plan.ContentRoot() / "tables");
        std::vector<Path>& fragments = tables[TablePath(relative)];
        const bool isMain = relative.parent_path().extension() != ".d";
        // The main file goes to the front, so it is merged first wherever the listing has it;
        // fragments keep their order.
        fragments.insert(isMain ? fragments.begin() : fragments.end(), file);
    }
    for (const auto& [path, fragments] : tables) {
        plan.Add("config/" + path, fragments, [path, fragments](Output& output) {
            Table table;
            for (const Path& fragment : fragments) {
                table.AddFragment(fragment);
            }
            output.Add(Path(path).filename().string() + ".txt", table.Text(path));
        });
    }
}

}  // namespace

WM_PACK_STEP(PlanTables);

}  // namespace wm::pack
