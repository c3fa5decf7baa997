#include "packer/sprites/svg_renderer.h"
#include "packer/step.h"

namespace wm::pack {

namespace {

// art/textures/scene/map/meadow_map.svg is the asset "meadow_map" of the bundle "scene/map/meadow_map". A
// sheet's sprites are the assets of one bundle.
void PlanTextures(Plan& plan) {
    const std::vector<Path> templates = plan.Files("art/templates", ".xml");
    for (const Path& file : plan.Files("art/textures", "")) {
        Path bundle = file.lexically_relative(plan.ContentRoot() / "art/textures").replace_extension();
        std::vector<Path> inputs = templates;
        inputs.insert(inputs.begin(), file);
        plan.Add(bundle.generic_string(), inputs, [=, cache = plan.CacheFolder()](Output& output) {
            for (const Drawing& drawing : ReadDrawings({file}, templates)) {
                output.Add(drawing.name + ".png", RenderStrip({&drawing, 1}, cache));
            }
        });
    }
}

// The sprites of the sheet art/resources/Textures.xml are the built-in resources "Textures/<name>".
void PlanBuiltInTextures(Plan& plan) {
    for (const Path& file : plan.Files("art/resources", ".xml")) {
        plan.Add("", {file}, [=, cache = plan.CacheFolder()](Output& output) {
            for (const Drawing& drawing : ReadDrawings({file}, {})) {
                output.AddResource(file.stem().string() + "/" + drawing.name + ".png",
                                   RenderStrip({&drawing, 1}, cache));
            }
        });
    }
}

}  // namespace

WM_PACK_STEP(PlanTextures);
WM_PACK_STEP(PlanBuiltInTextures);

}  // namespace wm::pack
