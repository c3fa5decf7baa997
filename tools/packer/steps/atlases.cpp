#include <nlohmann/json.hpp>

#include "packer/sprites/atlas_page.h"
#include "packer/step.h"

namespace wm::pack {

namespace {

void PackAtlas(const std::string& name, const std::vector<Drawing>& drawings, const Path& cache,
               Output& output) {
    AtlasPage page = BuildAtlasPage(drawings, cache);
    nlohmann::json atlas{{"texture", name}, {"sprites", nlohmann::json::object()}};
    for (size_t index = 0; index < drawings.size(); ++index) {
        const Drawing& drawing = drawings[index];
        const auto [x, y] = page.places[index];
        atlas["sprites"][drawing.name] = {{"rect", {x, y, drawing.width, drawing.height}},
                                          {"border", drawing.border}};
    }
    output.Add(name + ".atlas", atlas.dump());
    output.Add(name + ".png", std::move(page.png));
}

void PlanAtlases(Plan& plan) {
    const std::vector<Path> templates = plan.Files("art/templates", ".xml");
    for (const Path& folder : plan.Folders("art/atlases")) {
        const std::string name = folder.filename().string();
        const std::vector<Path> files = plan.Files(folder, "");
        if (files.empty()) {
            continue;
        }
        std::vector<Path> inputs = files;
        inputs.insert(inputs.end(), templates.begin(), templates.end());
        plan.Add("dependent/ui/atlas/" + name, inputs, [=, cache = plan.CacheFolder()](Output& output) {
            PackAtlas(name, ReadDrawings(files, templates), cache, output);
        });
    }
}

}  // namespace

WM_PACK_STEP(PlanAtlases);

}  // namespace wm::pack
