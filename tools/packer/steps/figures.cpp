/*
 * Turns the parameter files of models into the meshes, prefabs, controllers and clips of their
 * bundles. PlanFigures plans one job for each XML file in the folders of kKinds; the job reads the
 * file into a Workpiece and passes it to the pack function of its kind. That function builds a
 * Figure, has Animated skin it and add its clips, and writes the result as GLB, for most kinds
 * with a prefab and a controller beside it. Prefabs refer to meshes and controllers by name alone,
 * so the names of the outputs and those in the XML must change together.
 */
#include <fmt/format.h>

#include "packer/art/glb_writer.h"
#include "packer/art/raster.h"
#include "packer/figures/cast.h"
#include "packer/figures/motion.h"
#include "packer/step.h"

namespace wm::pack {
namespace {

using art::Element;
using art::Figure;
using art::Model;

// The distances in the plans of balls, bicycles, drops, berries and props are plain metres.
constexpr float kMetre = 1;
// A role's clips must not depend on the height of its hat.
constexpr float kRoleHeight = 1.8f;
// Added to a figure's height for both HEAD and "Mega", so on a creature the two nodes share one
// point.
constexpr float kNameClearance = 0.25f;
// PackRole adds a node for each of these names to every role, whether or not the role's file has a
// part of that name.
constexpr const char* kPartNodes[] = {"hair", "hair2", "hat",   "face",      "body",   "leg",
                                      "shoe", "bag",   "watch", "accessory", "shorts", "socks"};

// What the job of one parameter file works with.
struct Workpiece {
    // The stem of the parameter file. It names most outputs and takes the place of {model} in the
    // controllers.
    std::string name;
    Element source;
    art::Library library;
    Path controllers;

    // The size goes to the clips alone, so the mesh keeps the figure's own measures whatever a
    // caller passes. Figures whose motion depends on their stature pass their height, the others a
    // constant.
    Model Animated(const Figure& figure, const std::string& meshName, float size) const {
        Model model = figure.Skinned(meshName);
        model.clips = art::BuildClips(figure, size, source, library);
        return model;
    }

    // Each bundle gets its own copy, so that a model needs no other bundle to be open.
    void AddController(Output& output, const std::string& controller) const {
        const std::string file = controller + ".controller";
        // The controller's source is itself a format string: {model} is replaced, a literal brace
        // has to be doubled, and any other placeholder makes fmt throw. Since the text is known
        // only when the job runs, it has to go through fmt::runtime.
        output.Add(file, fmt::format(fmt::runtime(ReadSource(controllers / file)), fmt::arg("model", name)));
    }
};

// The top of the shape above y = 0, not its extent: a figure that spans 0.2 to 1.5 has the height
// 1.5.
float HeightOf(const Figure& figure) {
    return figure.shape.Measure().max.y;
}

// The game's x is the mirror image of glTF's.
std::string Mount(std::string_view name, glm::vec3 at) {
    // Subtracting from 0, where a plain minus would turn an x of 0 into negative zero, prints
    // "0.000" and not "-0.000" for the many nodes on the middle plane.
    return fmt::format(R"(<Node name="{}" at="{:.3f} {:.3f} {:.3f}"/>)", name, 0 - at.x, at.y, at.z);
}

std::string NameMount(float height) {
    return Mount("HEAD", {0, height + kNameClearance, 0});
}

// The instance of a model's mesh file. A prefab's root takes no name.
std::string AnimatedInstance(const std::string& asset, std::string_view controller, const std::string& name,
                             const std::string& children = "") {
    // The space belongs to the attribute, so an empty name leaves no gap in the tag. The children
    // are pasted in as they are and must be finished XML. "{}_mesh" has to match the stem of the
    // GLB that the caller adds.
    const std::string naming = name.empty() ? "" : fmt::format(R"( name="{}")", name);
    return fmt::format(R"(<Instance{} src="{}_mesh"><With class="Animator" controller="{}"/>{}</Instance>)",
                       naming, asset, controller, children);
}

// Most nodes are placed in proportion to the figure's bounds, so they fit a creature of any size.
// At a height of 2, "Center" lies at y = 0.9, "Tail" at y = 0.7 and "Mouse" 0.14 below the eye and
// 0.14 further along z.
std::string EffectMounts(const Figure& figure, const Element& source) {
    const auto eyeBone = std::ranges::find(figure.bones, "Eye", &art::Bone::kind);
    if (eyeBone == figure.bones.end()) {
        // The code below dereferences eyeBone, so Fail has to leave by throwing.
        source.Fail("a creature needs an <Eye>");
    }
    const art::Bounds bounds = figure.shape.Measure();
    const float height = bounds.max.y;
    // The bone's x is dropped, which keeps the node on the middle plane even if the first eye
    // found sits to one side.
    const glm::vec3 eye(0, eyeBone->position.y, eyeBone->position.z);
    const glm::vec3 centre(0, height * 0.45f, 0);
    const std::pair<const char*, glm::vec3> mounts[] = {{"Origin", {0, 0, 0}},
                                                        {"Top", {0, height, 0}},
                                                        {"Center", centre},
                                                        {"Foot", {0, 0.05f, 0}},
                                                        {"Tail", {0, height * 0.35f, bounds.min.z}},
                                                        {"Eye", eye},
                                                        {"Mouse", eye + glm::vec3(0, -0.07f, 0.07f) * height},
                                                        {"Hit", {0, centre.y, bounds.max.z * 0.6f}},
                                                        {"Camera", centre},
                                                        {"Mega", {0, height + kNameClearance, 0}}};
    std::string nodes;
    for (const auto& [name, at] : mounts) {
        nodes += Mount(name, at);
    }
    return R"(<Node name="EffectPos">)" + nodes + "</Node>";
}

// Both forms call the animated child by the species' name, which is how the game finds it.
void PackCreatureForm(const Workpiece& work, const Figure& figure, const std::string& asset, Output& output) {
    const float height = HeightOf(figure);
    // The shadow becomes a child of the animated instance, while the effect nodes and HEAD are its
    // siblings under the prefab's root. A creature 1.5 high gets the radius 0.63.
    const std::string shadow = fmt::format(R"(<BlobShadow name="Shadow" radius="{:.2f}"/>)", height * 0.42f);
    output.Add(asset + "_mesh.glb", art::WriteGlb(work.Animated(figure, "Skin", height)));
    output.Add(asset + ".xml", R"(<Prefab><With class="Animator" controller="CreatureBody"/>)" +
                                   AnimatedInstance(asset, "Creature", work.name, shadow) +
                                   EffectMounts(figure, work.source) + NameMount(height) + "</Prefab>");
}

// Both forms go into one bundle, kept apart by the suffix: "Foo" gives Foo.xml and FooFlash.xml,
// each with a mesh of its own. The controllers are added once, as both prefabs name the same two.
void PackCreature(const Workpiece& work, Output& output) {
    PackCreatureForm(work, art::BuildFigure(work.source, work.library), work.name, output);
    PackCreatureForm(work, art::BuildFlashFigure(work.source, work.library), work.name + "Flash", output);
    work.AddController(output, "Creature");
    work.AddController(output, "CreatureBody");
}

// The instance is itself the root of the prefab here, so HEAD hangs beneath it and one controller
// is enough.
void PackPerson(const Workpiece& work, Output& output) {
    const Figure figure = art::BuildFigure(work.source, work.library);
    output.Add(work.name + "_mesh.glb", art::WriteGlb(work.Animated(figure, "Skin", HeightOf(figure))));
    output.Add(work.name + ".xml", AnimatedInstance(work.name, "Person", "", NameMount(HeightOf(figure))));
    work.AddController(output, "Person");
}

// Writes a bare model without prefab or controller, hence the file name without "_mesh". Berries
// and props go through here too.
void PackDrop(const Workpiece& work, Output& output) {
    const Figure figure = art::BuildFigure(work.source, work.library);
    output.Add(work.name + ".glb", art::WriteGlb(work.Animated(figure, "Skin", kMetre)));
}

void PackBicycle(const Workpiece& work, Output& output) {
    const Figure figure = art::BuildFigure(work.source, work.library);
    output.Add(work.name + "_mesh.glb", art::WriteGlb(work.Animated(figure, "Skin", kMetre)));
    output.Add(work.name + ".xml", AnimatedInstance(work.name, "Bike", ""));
    work.AddController(output, "Bike");
}

// The game packs the textures of an outfit's parts into one, so each part needs a texture: a ramp that
// darkens whatever faces the ground.
void AddShadeTexture(art::ModelNode& mesh) {
    constexpr int kSize = 8;
    constexpr int kDarkeningPerRow = 4;
    art::Picture ramp{kSize, kSize, {}};
    for (int i = 0; i < kSize * kSize; ++i) {
        // The integer division gives the row, so each row is one grey: 255 in row 0, down by 4 a
        // row to 227 in row 7.
        ramp.pixels.emplace_back(glm::u8vec3(255 - i / kSize * kDarkeningPerRow), 255);
    }
    mesh.material.texture = ramp.EncodePng();
    for (art::Vertex& vertex : mesh.shape.vertices) {
        // Replaces whatever uv the vertex had. A normal straight up gives v = 0.15, which falls in
        // row 1, and one straight down gives 0.85, in row 6, so the outermost rows are not
        // reached.
        vertex.uv = {0.5f, 0.5f - 0.35f * vertex.normal.y};
    }
}

// The game dresses a part on the role's own bones, found by their names, and every node of a model's file
// costs its load.
void PackOutfitPart(const Workpiece& work, const std::string& part, Output& output) {
    Model model = art::Dress(work.source, {part}, work.library).Skinned(part).WithTheBonesItsSkinsFollow();
    // The shade goes to the last node, so the skinned mesh has to stay behind the bones in the
    // model's list.
    AddShadeTexture(model.nodes.back());
    // Leaves the job's own bundle: the sex "male" and the part "hat1" give
    // "model/role/male/male_hat1". The role's name is not in it, so roles of one sex draw on the
    // same set of names.
    output.AddToBundle(fmt::format("model/role/{0}/{0}_{1}", work.source.Text("sex"), part), part + ".glb",
                       art::WriteGlb(model));
}

// "CombineMesh" shows the first outfit until the game dresses the model.
void PackRole(const Workpiece& work, Output& output) {
    const Figure figure = art::Dress(work.source, work.source.Words("outfit"), work.library);
    Model model = work.Animated(figure, "CombineMesh", kRoleHeight);
    for (const char* part : kPartNodes) {
        model.Add(part);
    }
    output.Add(work.name + "_mesh.glb", art::WriteGlb(model));
    output.Add(work.name + ".xml", AnimatedInstance(work.name, "Role", "", NameMount(HeightOf(figure))));
    work.AddController(output, "Role");
    // Every part gets its bundle, whether or not the first outfit wears it.
    for (const Element& child : work.source.children) {
        if (child.tag == "Part") {
            PackOutfitPart(work, child.Text("name"), output);
        }
    }
}

// Where a clip leaves the ball.
glm::vec3 EndOfClip(const Model& model, const std::string& name, const Element& source) {
    const auto clip = std::ranges::find(model.clips, name, &art::Clip::name);
    if (clip == model.clips.end()) {
        source.Fail("the plan has no clip \"" + name + "\"");
    }
    // Columns come first in glm, so [3] is the translation of the first node's matrix. That node
    // has to be the one by which the clips move the ball.
    return model.Pose(&*clip, 1).front()[3];
}

// One file holds several balls: each child of the root gets a mesh and a prefab under its own
// name, and all share one bundle and one controller, whose {model} is the file's name and not a
// ball's.
void PackBalls(const Workpiece& work, Output& output) {
    for (const Element& part : work.source.children) {
        const std::string& name = part.Text("name");
        const Model model = work.Animated(art::BuildBall(part, work.library), "Skin", kMetre);
        // These positions are read from the finished clips, so a change to a clip's path moves its
        // node along with it.
        const std::string mounts = Mount("CapturePosLeft", EndOfClip(model, "CaptureLeft", work.source)) +
                                   Mount("CapturePosRight", EndOfClip(model, "CaptureRight", work.source)) +
                                   Mount("FallPos", EndOfClip(model, "Fall", work.source)) +
                                   Mount("CenterPos", {0, 0, 0});
        output.Add(name + "_mesh.glb", art::WriteGlb(model));
        output.Add(name + ".xml", "<Prefab>" + AnimatedInstance(name, "Ball", name, mounts) + "</Prefab>");
    }
    work.AddController(output, "Ball");
}

struct Kind {
    const char* folder;
    // The start of the bundle's name; the file's name completes it.
    const char* bundle;
    // Has to add at least the files that its prefabs refer to. A new kind of model needs such a
    // function and a row in kKinds.
    void (*pack)(const Workpiece&, Output&);
};

constexpr Kind kKinds[] = {
    {"models/creatures", "model/sprite/", PackCreature}, {"models/people", "model/human/", PackPerson},
    {"models/roles", "model/role/", PackRole},           {"models/drops", "model/drop/", PackDrop},
    {"models/bicycles", "model/bicycle/", PackBicycle},  {"models/balls", "model/", PackBalls},
    {"models/berries", "model/berry/", PackDrop},        {"models/props", "model/prop/", PackDrop}};

// Each job names as inputs its own file, every controller and every library file, even where its
// kind uses only some of them.
void PlanFigures(Plan& plan) {
    const Path controllers = plan.ContentRoot() / "models/controllers";
    const std::vector<Path> libraries = plan.Files("models/library", ".xml");
    std::vector<Path> shared = plan.Files(controllers, ".controller");
    shared.insert(shared.end(), libraries.begin(), libraries.end());
    for (const Kind& kind : kKinds) {
        for (const Path& file : plan.Files(kind.folder, ".xml")) {
            const std::string name = file.stem().string();
            std::vector<Path> inputs = shared;
            inputs.insert(inputs.begin(), file);
            // Captures by value, which also copies what the loop's references stand for, so the
            // job does not depend on the loop's variables. The XML is read inside the job, which
            // leaves only the listing of files to the planning.
            plan.Add(kind.bundle + name, inputs, [=](Output& output) {
                kind.pack({name, Element::Read(file), art::Library(libraries), controllers}, output);
            });
        }
    }
}

}  // namespace

WM_PACK_STEP(PlanFigures);

}  // namespace wm::pack
