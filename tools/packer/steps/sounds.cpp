/*
 * Plans a job for each sound, and for each Variant directly inside one, that synthesises its score
 * to a WAV. The files are parsed while planning, and the jobs share ownership of the XmlSource
 * because their elements point into its document.
 */
#include "packer/sound/score_reader.h"

namespace wm::pack {

namespace {

// The clip "SFX_SELECT" is the one asset of the bundle "sound/sfx_select".
void PlanClip(Plan& plan, const std::shared_ptr<const XmlSource>& source, pugi::xml_node element) {
    // A Path, so that a name with folders keeps them in the bundle while the asset takes the last
    // part.
    const Path name = element.attribute("name").value();
    if (name.empty()) {
        throw source->Error(element, "A sound needs a name");
    }
    plan.Add("sound/" + name.generic_string(), {source->File()}, [=](Output& output) {
        output.Add(name.filename().string() + ".wav", Synthesise(ReadScore(*source, element)));
    });
}

void PlanSounds(Plan& plan) {
    for (const Path& file : plan.Files("sounds", ".xml")) {
        const auto source = std::make_shared<const XmlSource>(file);
        for (const pugi::xml_node sound : source->Root().children()) {
            PlanClip(plan, source, sound);
            for (const pugi::xml_node variant : sound.children("Variant")) {
                PlanClip(plan, source, variant);
            }
        }
    }
}

}  // namespace

WM_PACK_STEP(PlanSounds);

}  // namespace wm::pack
