/*
 * Expands layouts, resources and prefabs against shared style definitions and plans their bundles.
 * Files whose text contains <Styles> feed a SharedStyles, and the others become jobs that call its
 * Expand. The style files are parsed on the first such call and the result serves all later ones.
 * The jobs hold the SharedStyles by shared pointer, which keeps it alive after the planning, and
 * each lists all the style files among its inputs.
 */
#include <future>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/scene/style_sheet.h"
#include "packer/step.h"

namespace wm::pack {

namespace {

// The definitions of every <Styles> file, parsed by the first job that needs them.
class SharedStyles {
public:
    SharedStyles(const Path& contentRoot, std::vector<Path> files)
        : project(contentRoot.parent_path()), files(std::move(files)) {}

    std::vector<Path> InputsOf(const Path& layout) const {
        std::vector<Path> inputs = files;
        inputs.insert(inputs.begin(), layout);
        return inputs;
    }

    std::string Expand(const Path& layout) const {
        try {
            // Each call waits on a copy of the future, since several threads may not call get on
            // one and the same shared_future object. An error in Parse is kept in the future and
            // thrown again to every caller, so a bad style file fails each job that expands.
            return std::shared_future(parsed).get()->Expand(NameOf(layout), ReadSource(layout));
        } catch (const Error& error) {
            throw SourceError(error.what());
        }
    }

private:
    // The names end up in the bundles, which must not depend on where the project lies.
    std::string NameOf(const Path& file) const { return file.lexically_relative(project).generic_string(); }

    std::unique_ptr<StyleSheet> Parse() const {
        auto sheet = std::make_unique<StyleSheet>();
        for (const Path& file : files) {
            sheet->Add(NameOf(file), ReadSource(file));
        }
        return sheet;
    }

    // The parent of the content root, so the names begin with the content folder itself.
    Path project;
    std::vector<Path> files;
    // Deferred, so nothing is parsed until the first get, which does it in its own thread while
    // others wait. The lambda holds this, so the object must stay where it was made. Parse also
    // reads the members above, which are declared first and so are ready.
    std::shared_future<std::unique_ptr<StyleSheet>> parsed =
        std::async(std::launch::deferred, [this] { return Parse(); });
};

void PlanLayouts(Plan& plan) {
    std::vector<Path> styleFiles;
    std::vector<Path> layouts;
    // A plain search of the text, made while planning: a mention of <Styles> in a comment counts
    // too, and such a file gets no bundle of its own.
    for (const Path& file : plan.Files("layouts", ".xml")) {
        (Contains(ReadSource(file), "<Styles>") ? styleFiles : layouts).push_back(file);
    }
    const auto styles = std::make_shared<SharedStyles>(plan.ContentRoot(), styleFiles);
    for (const Path& file : layouts) {
        // Only the innermost folder is looked at, and no other part of the path enters the name:
        // layouts/shop/Bag.xml becomes "ui/Bag".
        const std::string folder =
            file.parent_path().filename() == "prefabs" ? "dependent/ui/prefab/" : "ui/";
        plan.Add(folder + file.stem().string(), styles->InputsOf(file),
                 [=](Output& output) { output.Add(file.filename().string(), styles->Expand(file)); });
    }
    for (const Path& file : plan.Files("resources", "")) {
        const std::string path = file.lexically_relative(plan.ContentRoot() / "resources").generic_string();
        // The style files are inputs even of a resource that is copied as it stands; only XML is
        // expanded.
        plan.Add("", styles->InputsOf(file), [=](Output& output) {
            output.AddResource(path, file.extension() == ".xml" ? styles->Expand(file) : ReadSource(file));
        });
    }
}

// A tree of 3D prefabs, controllers, materials and replacement shaders (docs/models.md), with <Styles>
// files of its own.
struct PrefabTree {
    const char* folder;
    const char* bundlePrefix;
    // Whether "<kind>/<Name>.xml" is a bundle by itself, as a folder of that name would be.
    bool hasKinds;
};

constexpr PrefabTree kPrefabTrees[] = {{"effects", "effect/", true},
                                       {"scenes", "scene/", true},
                                       {"models/prefabs", "model/", false},
                                       {"shared", "dependent/", false}};

// With kinds, "skill/Fire.xml" and "skill/Fire/Spark.xml" in effects both go to
// "effect/skill/Fire". Without them the folder alone counts: "bike/Wheel.xml" in models/prefabs
// goes to "model/bike".
std::string BundleOf(const PrefabTree& tree, const Path& relative) {
    const Path folder = relative.parent_path();
    const bool standsAlone = tree.hasKinds && !folder.has_parent_path();
    return tree.bundlePrefix + (standsAlone ? folder / relative.stem() : folder).generic_string();
}

void PlanPrefabTree(Plan& plan, const PrefabTree& tree) {
    std::vector<Path> styleFiles;
    std::vector<Path> sources;
    for (const char* suffix : {".xml", ".controller", ".material", ".replacement"}) {
        for (const Path& file : plan.Files(tree.folder, suffix)) {
            (Contains(ReadSource(file), "<Styles>") ? styleFiles : sources).push_back(file);
        }
    }
    const auto styles = std::make_shared<SharedStyles>(plan.ContentRoot(), styleFiles);
    for (const Path& file : sources) {
        plan.Add(BundleOf(tree, file.lexically_relative(plan.ContentRoot() / tree.folder)),
                 styles->InputsOf(file),
                 [=](Output& output) { output.Add(file.filename().string(), styles->Expand(file)); });
    }
}

void PlanPrefabTrees(Plan& plan) {
    for (const PrefabTree& tree : kPrefabTrees) {
        PlanPrefabTree(plan, tree);
    }
}

}  // namespace

WM_PACK_STEP(PlanLayouts);
WM_PACK_STEP(PlanPrefabTrees);

}  // namespace wm::pack
