/*
 * Plans a job for each folder of art/atlases that holds files; the job draws its sprites, packs
 * them on one or more pages and writes the pictures along with a JSON index. Inside the job
 * GroupIntoPages sorts the files by page and reads their drawings, with portraits joining the
 * first page, and PackAtlas builds each page and records where its sprites lie. Page order and
 * drawing order carry through to the index, since sprites refer to pages by number and places
 * match drawings by position.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "packer/figures/portraits.h"
#include "packer/sprites/atlas_page.h"
#include "packer/step.h"
#include "packer/xml_source.h"

#include <map>
#include <optional>

namespace wm::pack {

namespace {

// A sheet may say how many halved copies its atlas keeps, as `<Sprites mipLevels="0">` does for a picture
// that fills the screen at about its own size: it then unpacks and uploads a quarter less.
std::optional<int> MipLevelsOf(const std::vector<Path>& files) {
    // Stays empty when no sheet speaks, which differs from a stated 0: PackAtlas then leaves the
    // key out. If several sheets speak, the last in file order wins.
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

// The sheets that say `<Sprites page="prices">` are packed on a page of that name, apart from the atlas's
// first page, which holds every other file: a window that draws only those sprites then unpacks that page
// alone.
std::string PageOf(const Path& file) {
    if (file.extension() != ".xml") {
        return {};
    }
    const XmlSource source(file);
    return source.Root().attribute("page").as_string();
}

// The name is empty for the first page.
struct Page {
    std::string name;
    std::vector<Drawing> drawings;
};

// The first page first.
std::vector<Page> GroupIntoPages(const std::vector<Path>& files, const std::vector<Path>& templates,
                                 std::vector<Drawing> portraits) {
    // Seeding the empty name makes the first page exist even when every sheet names another page
    // or there are only portraits. It sorts before any other name, which keeps it in front.
    std::map<std::string, std::vector<Path>> filesOfPage{{"", {}}};
    for (const Path& file : files) {
        filesOfPage[PageOf(file)].push_back(file);
    }
    std::vector<Page> pages;
    for (const auto& [name, pageFiles] : filesOfPage) {
        pages.push_back({name, ReadDrawings(pageFiles, templates)});
    }
    std::ranges::move(portraits, std::back_inserter(pages.front().drawings));
    return pages;
}

// A page is one picture, or bands `<picture>_0`, `_1`... for a large one.
nlohmann::json OutputPage(const std::string& picture, AtlasPage& page, Output& output) {
    nlohmann::json entry;
    if (page.pictures.size() == 1) {
        entry["texture"] = picture;
        // The bytes are moved out, so a page can be written only once; its places stay intact for
        // PackAtlas.
        output.Add(picture + ".pic", std::move(page.pictures.front()));
        return entry;
    }
    entry["bands"] = nlohmann::json::array();
    for (size_t index = 0; index < page.pictures.size(); ++index) {
        const std::string band = fmt::format("{}_{}", picture, index);
        entry["bands"].push_back(band);
        output.Add(band + ".pic", std::move(page.pictures[index]));
    }
    return entry;
}

void PackAtlas(const std::string& name, const std::vector<Page>& pages, std::optional<int> mipLevels,
               const Path& cache, Output& output) {
    nlohmann::json atlas{{"sprites", nlohmann::json::object()}};
    if (mipLevels) {
        atlas["mipLevels"] = *mipLevels;
    }
    for (size_t pageIndex = 0; pageIndex < pages.size(); ++pageIndex) {
        const std::vector<Drawing>& drawings = pages[pageIndex].drawings;
        AtlasPage page = BuildAtlasPage(drawings, cache);
        if (pageIndex == 0) {
            // The first page's texture or bands go straight into the atlas object and the others
            // into "pages", so a sprite with page 1 refers to entry 0 of that list. For an atlas
            // "shop" with a page "prices" the pictures are "shop" and "shop_prices".
            atlas.update(OutputPage(name, page, output));
        } else {
            atlas["pages"].push_back(OutputPage(name + "_" + pages[pageIndex].name, page, output));
        }
        for (size_t index = 0; index < drawings.size(); ++index) {
            const Drawing& drawing = drawings[index];
            // ReadDrawings compares names within one page only; this catches an exact repeat on
            // another page or among the portraits.
            if (atlas["sprites"].contains(drawing.name)) {
                throw SourceError(drawing.file, drawing.line, name + " already has a sprite " + drawing.name);
            }
            const auto [x, y] = page.places[index];
            nlohmann::json& sprite = atlas["sprites"][drawing.name];
            sprite = {{"rect", {x, y, drawing.width, drawing.height}}, {"border", drawing.border}};
            // A sprite without this key lies on the first page.
            if (pageIndex > 0) {
                sprite["page"] = pageIndex;
            }
        }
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
        // Copied before the portrait files are taken out of the list below, so they still count as
        // inputs though ReadDrawings does not get them. The templates are inputs of every atlas,
        // because a change to one may alter any sprite.
        std::vector<Path> inputs = files;
        inputs.insert(inputs.end(), templates.begin(), templates.end());
        std::vector<PortraitSheet> portraits;
        for (const Path& file : plan.Files(folder, ".portraits")) {
            // A portrait file is no sheet of drawings; its PortraitSheet draws it and names the
            // further files it depends on.
            std::erase(files, file);
            std::ranges::copy(portraits.emplace_back(plan, file).Inputs(), std::back_inserter(inputs));
        }
        // Captured by copy, because the job runs after planning is over and these variables are
        // gone.
        plan.Add("dependent/ui/atlas/" + name, inputs, [=, cache = plan.CacheFolder()](Output& output) {
            std::vector<Drawing> drawn;
            for (const PortraitSheet& sheet : portraits) {
                std::ranges::copy(sheet.Draw(), std::back_inserter(drawn));
            }
            PackAtlas(name, GroupIntoPages(files, templates, std::move(drawn)), MipLevelsOf(files), cache,
                      output);
        });
    }
}

}  // namespace

WM_PACK_STEP(PlanAtlases);

}  // namespace wm::pack
