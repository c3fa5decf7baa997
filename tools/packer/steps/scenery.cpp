/*
 * Builds each landscape of the main and battle scenes in a job that writes its scenery and, where
 * the source asks for them, its water, navigation mesh and map. The last two go to bundles of
 * their own.
 */
#include "engine/base/text.h"
#include "engine/nav/nav_baker.h"
#include "packer/art/glb_writer.h"
#include "packer/scenery/landscape.h"
#include "packer/step.h"

namespace wm::pack {
namespace {

void PackLandscape(const Path& file, const std::string& bundle, const art::Library& library, Output& output) {
    const std::string name = ToLower(file.stem().string());
    const art::Element source = art::Element::Read(file);
    const art::Landscape landscape(source, library);
    output.Add("Scenery.glb", art::WriteGlb(landscape.Scenery()));
    if (source.Child("Water")) {
        output.Add("Water.glb", art::WriteGlb(landscape.Water()));
    }
    // This one attribute decides on both the mesh and the map. The fallback of 0 is not reached,
    // as the attribute is known to be there.
    if (source.Has("map")) {
        output.AddToBundle(bundle + "_navmesh", "NavMesh.asset", BakeNavMesh(landscape.Walkable()));
        output.AddToBundle("scene/map/" + name + "_map", name + "_map.pic",
                           landscape.Map(source.Number("map", 0)).EncodePacked());
    }
}

void PlanScenery(Plan& plan) {
    const std::vector<Path> libraries = plan.Files("scenery/library", ".xml");
    for (const std::string kind : {"main", "battle"}) {
        for (const Path& file : plan.Files("scenery/" + kind, ".xml")) {
            // Meadow.xml in main gives "scene/main/meadow", "scene/main/meadow_navmesh" and
            // "scene/map/meadow_map".
            const std::string bundle = "scene/" + kind + "/" + ToLower(file.stem().string());
            std::vector<Path> inputs = libraries;
            inputs.insert(inputs.begin(), file);
            plan.Add(bundle, inputs,
                     [=](Output& output) { PackLandscape(file, bundle, art::Library(libraries), output); });
        }
    }
}

}  // namespace

WM_PACK_STEP(PlanScenery);

}  // namespace wm::pack
