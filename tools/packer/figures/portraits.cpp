/*
 * Turns the figure files that a sheet asks for into SVG drawings, each with its rendered PNG
 * embedded as base64. The constructor of PortraitSheet settles which library and figure files take
 * part, and `Draw` then passes each figure's root element to one Studio. The Studio chooses by tag
 * between heads, whole figures, balls and the parts of an outfit. All of these render through
 * `Image` and end in `AddDrawing`, which appends to the shared `drawings`. The order of the
 * figures matters, because the number of drawings so far picks the backdrop of the next head.
 */
#include "packer/figures/portraits.h"

#include <fmt/format.h>

#include "assets/asset_bundle_encryption.h"
#include "packer/art/raster.h"
#include "packer/figures/cast.h"

namespace wm::pack {
namespace {

using art::Element;
using art::Figure;

constexpr float kOutlinePixels = 2;
constexpr art::Shot kUsualShot{.yaw = -24, .pitch = 10};
// The square around a head, for a figure whose eyes are at kUsualEyeHeight.
constexpr float kUsualEyeHeight = 1.32f;
constexpr float kHeadHeight = 1.38f;
constexpr float kHeadSpan = 1.12f;
constexpr const char* kBackdrops[] = {"#A8DCE8", "#FFD2C0", "#FFE3A0", "#D8C8F0", "#C4E4A4"};

// How the icon of an outfit part is taken, and what else is worn for it.
struct PartView {
    art::Shot shot = kUsualShot;
    std::vector<std::string> company;
};

// The key is a part's name up to its first dash. A shot in braces replaces the default as a whole:
// `face` gets the defaults of Shot itself, and `accessory` those with a yaw of 20, rather than
// kUsualShot with one field changed.
const std::map<std::string, PartView> kPartViews = {{"hair", {kUsualShot, {"face-001"}}},
                                                    {"face", {{}, {"hair-001"}}},
                                                    {"accessory", {{.yaw = 20}, {"face-001", "hair-001"}}},
                                                    {"hat", {{.yaw = -38, .pitch = 34}}},
                                                    {"shoe", {{.yaw = -40, .pitch = 20}}},
                                                    {"bag", {{.yaw = 140, .pitch = 10}}},
                                                    {"watch", {{.yaw = -80, .pitch = 40}}}};

class Studio {
public:
    // `parts` counts by its presence, whatever its value, while flashes are drawn unless the text
    // is exactly "false".
    Studio(const Element& sheet, const art::Library& library)
        : library(library),
          size(sheet.Count("size", 128)),
          showsParts(sheet.Has("parts")),
          drawsFlashes(sheet.Text("flashes", "true") != "false"),
          suffix(sheet.Has("suffix") ? sheet.Text("suffix") : std::string()) {}

    // Roles and balls name their drawings from their own elements, the rest from the file. With
    // flashes on, a file `cannon.xml` whose root has a Flash child gives both `cannon` and
    // `cannonFlash`.
    void Add(const Element& source) {
        const std::string name = source.file.stem().string();
        if (source.tag == "Role") {
            AddRole(source);
        } else if (source.tag == "Person") {
            AddHead(name, art::BuildFigure(source, library), source);
        } else if (source.tag == "Balls") {
            for (const Element& part : source.children) {
                AddWhole(part.Text("name"), art::BuildBall(part, library), part);
            }
        } else {
            AddWhole(name, art::BuildFigure(source, library), source);
            if (drawsFlashes && source.Child("Flash")) {
                AddWhole(name + "Flash", art::BuildFlashFigure(source, library), source);
            }
        }
    }

    std::vector<Drawing> drawings;

private:
    // One sheet takes either the portraits of a role or its parts, never both. Children with other
    // tags are passed over.
    void AddRole(const Element& role) {
        for (const Element& child : role.children) {
            if (child.tag == "Portrait" && !showsParts) {
                AddHead(child.Text("name"), art::Dress(role, child.Words("outfit"), library), child);
            } else if (child.tag == "Part" && showsParts) {
                AddOutfitPart(role, child);
            }
        }
    }

    void AddOutfitPart(const Element& role, const Element& part) {
        const std::string& name = part.Text("name");
        // A name without a dash is its own kind, since `substr` then runs to the end.
        const std::string kind = name.substr(0, name.find('-'));
        // `hair2-003` gets no icon of its own, because it is worn in the icon of `hair-003`.
        if (kind == "hair2") {
            return;
        }
        // A kind without an entry is taken with kUsualShot and nothing else worn.
        const PartView view = kPartViews.contains(kind) ? kPartViews.at(kind) : PartView{};
        std::vector<std::string> outfit = view.company;
        outfit.push_back(name);
        if (kind == "hair") {
            // Only the kind is replaced, so `hair-003` brings `hair2-003` with it.
            outfit.push_back("hair2" + name.substr(kind.size()));
        }
        AddDrawing(role.Text("icons") + "_" + name, Image(art::Dress(role, outfit, library), view.shot),
                   part);
    }

    void AddWhole(const std::string& name, const Figure& figure, const Element& source) {
        AddDrawing(name, Image(figure, kUsualShot), source);
    }

    // Head and shoulders, in a round of colour.
    void AddHead(const std::string& name, const Figure& figure, const Element& source) {
        // The height of the first Eye bone scales the square. Eyes at 0.66 give a scale of 0.5,
        // and so a centre at 0.69 and a span of 0.56. A figure without such a bone is taken at
        // full scale.
        const auto eye = std::ranges::find(figure.bones, "Eye", &art::Bone::kind);
        const float scale = eye == figure.bones.end() ? 1 : eye->position.y / kUsualEyeHeight;
        const art::Shot shot{
            .yaw = kUsualShot.yaw / 2, .centre = {0, kHeadHeight * scale, 0}, .span = kHeadSpan * scale};
        // With a size of 128 the centre is at 64 and the radius is 63, which leaves a pixel free
        // at each edge. The backdrops repeat after the last, and drawings of other sorts count
        // towards the turn too.
        const std::string circle =
            fmt::format(R"(<circle cx="{0}" cy="{0}" r="{1}" fill="{2}"/>)", size / 2, size / 2 - 1,
                        kBackdrops[drawings.size() % std::size(kBackdrops)]);
        // The circle goes in twice, first painted as the backdrop and then as the clip that cuts
        // the picture to the same round. The name becomes part of the clip's id, so it must be fit
        // for an id and for the url that refers to it.
        AddDrawing(
            name,
            fmt::format(
                R"svg({1}<clipPath id="round-{0}">{1}</clipPath><g clip-path="url(#round-{0})">{2}</g>)svg",
                name, circle, Image(figure, shot)),
            source);
    }

    // The shot is a copy, so the pixels and outline set here replace whatever the caller had in it
    // without touching the caller's own.
    std::string Image(const Figure& figure, art::Shot shot) const {
        shot.pixels = size;
        shot.outline = kOutlinePixels;
        return fmt::format(R"(<image width="{0}" height="{0}" xlink:href="data:image/png;base64,{1}"/>)",
                           size, AssetBundleEncryption::ToBase64(art::Draw(figure.shape, shot).EncodePng()));
    }

    void AddDrawing(const std::string& name, const std::string& body, const Element& source) {
        const std::string svg = fmt::format(R"(<svg width="{0}" height="{0}">{1}</svg>)", size, body);
        drawings.push_back({name + suffix, size, size, {}, svg, source.file, source.line});
    }

    // Only a reference is kept, so the library must outlive the Studio.
    const art::Library& library;
    int size;
    bool showsParts;
    bool drawsFlashes;
    // Names a second, smaller set of the same sprites.
    std::string suffix;
};

}  // namespace

// `sheet` is moved from in the initialisers, so the body reads `file`. The figures follow the
// order of the folders in `of`; `only` is a filter on file names without extension and does not
// reorder them.
PortraitSheet::PortraitSheet(const Plan& plan, Path sheet)
    : file(std::move(sheet)), libraries(plan.Files("models/library", ".xml")) {
    const Element request = Element::Read(file);
    for (const std::string& folder : request.Words("of")) {
        std::ranges::copy(plan.Files(Path("models") / folder, ".xml"), std::back_inserter(figures));
    }
    if (request.Has("only")) {
        const std::vector<std::string> wanted = request.Words("only");
        std::erase_if(figures, [&](const Path& figure) {
            return std::ranges::count(wanted, figure.stem().string()) == 0;
        });
    }
}

std::vector<Path> PortraitSheet::Inputs() const {
    std::vector<Path> inputs = {file};
    inputs.insert(inputs.end(), libraries.begin(), libraries.end());
    inputs.insert(inputs.end(), figures.begin(), figures.end());
    return inputs;
}

std::vector<Drawing> PortraitSheet::Draw() const {
    const art::Library library(libraries);
    Studio studio(Element::Read(file), library);
    for (const Path& figure : figures) {
        studio.Add(Element::Read(figure));
    }
    // A plain return would copy the vector, since only a whole local variable is moved by itself,
    // not a member of one.
    return std::move(studio.drawings);
}

}  // namespace wm::pack
