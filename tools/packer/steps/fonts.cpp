#include <nlohmann/json.hpp>
#include <set>

#include "packer/step.h"
#include "packer/tables/table.h"

namespace wm::pack {

namespace {

constexpr const char* kFontBundle = "dependent/ui/atlas/font";

void PlanFonts(Plan& plan) {
    const Path list = plan.ContentRoot() / "art/fonts.tsv";
    if (!std::filesystem::exists(list)) {
        return;
    }
    std::set<Path> faces;
    for (const SourceLine& line : ReadTabSeparated(list)) {
        nlohmann::json font;
        for (size_t index = 1; index < line.cells.size(); ++index) {
            const Path face = line.cells[index];
            faces.insert(face);
            font["faces"].push_back(face.stem().string());
        }
        plan.Add(kFontBundle, {list}, [name = line.cells.front(), text = font.dump()](Output& output) {
            output.Add(name + ".font", text);
        });
    }
    for (const Path& face : faces) {
        plan.Add(kFontBundle, {face},
                 [face](Output& output) { output.Add(face.filename().string(), ReadSource(face)); });
    }
}

}  // namespace

WM_PACK_STEP(PlanFonts);

}  // namespace wm::pack
