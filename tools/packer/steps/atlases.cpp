#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "packer/figures/portraits.h"
#include "packer/sprites/atlas_page.h"
#include "packer/step.h"
#include "packer/xml_source.h"

#include <optional>

namespace wm::pack {

namespace {

// A sheet may say how many halved copies its atlas keeps, as `<Sprites mipLevels="0">` does for a picture
// that fills the screen at about its own size: it then unpacks and uploads a quarter less.
std::optional<int> MipLevelsOf(const std::vector<Path>& files) {
    std::optional<int> levels;
    for (const Path& file : files) {
        if (file.extension() != ".xml") {
            continue;
        }
        const XmlSource source(file);
        if (const pugi::xml_attribute said = source.Root().attribute("mipLevels")) {
            levels = said.as_int();
        }
    }
    return levels;
}

void PackAtlas(const std::string& name, const std::vector<Drawing>& drawings, std::optional<int> mipLevels,
               const Path& cache, Output& output) {
    AtlasPage page = BuildAtlasPage(drawings, cache);
    nlohmann::json atlas{{"sprites", nlohmann::json::object()}};
    if (mipLevels) {
        atlas["mipLevels"] = *mipLevels;
    }
    if (page.pictures.size() == 1) {
        atlas["texture"] = name;
    } else {
        atlas["bands"] = nlohmann::json::array();
    }
    for (size_t index = 0; index < drawings.size(); ++index) {
        const Drawing& drawing = drawings[index];
        if (atlas["sprites"].contains(drawing.name)) {
            throw SourceError(drawing.file, drawing.line, name + " already has a sprite " + drawing.name);
        }
        const auto [x, y] = page.places[index];
        atlas["sprites"][drawing.name] = {{"rect", {x, y, drawing.width, drawing.height}},
                                          {"border", drawing.border}};
    }
    if (page.pictures.size() == 1) {
        output.Add(name + ".pic", std::move(page.pictures.front()));
    }
    for (size_t index = 0; page.pictures.size() > 1 && index < page.pictures.size(); ++index) {
        const std::string band = fmt::format("{}_{}", name, index);
        atlas["bands"].push_back(band);
        output.Add(band + ".pic", std::move(page.pictures[index]));
    }
    output.Add(name + ".atlas", atlas.dump());
}

void PlanAtlases(Plan& plan) {
    const std::vector<Path> templates = plan.Files("art/templates", ".xml");
    for (const Path& folder : plan.Folders("art/atlases")) {
        const std::string name = folder.filename().string();
        std::vector<Path> files = plan.Files(folder, "");
        if (files.empty()) {
            continue;
        }
        std::vector<Path> inputs = files;
        inputs.insert(inputs.end(), templates.begin(), templates.end());
        std::vector<PortraitSheet> portraits;
        for (const Path& file : plan.Files(folder, ".portraits")) {
            std::erase(files, file);
            std::ranges::copy(portraits.emplace_back(plan, file).Inputs(), std::back_inserter(inputs));
        }
        plan.Add("dependent/ui/atlas/" + name, inputs, [=, cache = plan.CacheFolder()](Output& output) {
            std::vector<Drawing> drawings = ReadDrawings(files, templates);
            for (const PortraitSheet& sheet : portraits) {
                std::ranges::copy(sheet.Draw(), std::back_inserter(drawings));
            }
            PackAtlas(name, drawings, MipLevelsOf(files), cache, output);
        });
    }
}

}  // namespace

WM_PACK_STEP(PlanAtlases);

}  // namespace wm::pack
