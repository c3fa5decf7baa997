// Pictures of whatever the packer made, so that new models, effects and scenes need no code here.
#include <filesystem>
#include <map>

#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/io/asset_bundle.h"
#include "engine/render/renderable.h"
#include "engine/scene/prefab_xml.h"
#include "support/harness.h"

namespace wm {
namespace {

namespace fs = std::filesystem;

// Columns times rows makes 18 prefabs to a picture; ShootSheets starts another picture for the
// rest.
constexpr int kColumns = 6;
constexpr int kRows = 3;
constexpr float kCell = 3;
// Where in its clip a model is frozen, as a share of the clip's length.
constexpr float kShareOfClip = 0.3F;
constexpr float kEffectSeconds = 0.4F;
// Effects for windows are sized in window units, so they are shrunk by this to stand beside the
// others.
constexpr float kWindowUnitsPerMetre = 160;
constexpr const char* kStage = R"(<Prefab>
  <Camera orthographic="true" orthographicSize="5.2" clear="Color" backgroundColor="{0}" at="0 6.3 -20" rotate="20 0 0"/>
</Prefab>)";

using Sheets = std::map<std::string, List<Ref<Prefab>>>;

// Leaves out the meshes that only serve another prefab.
List<Ref<Prefab>> PrefabsOf(AssetBundle& bundle) {
    // A bundle that holds a.xml and a.glb gives just the prefab of a.xml, while one with a.glb
    // alone gives that.
    const auto isXml = [](const AssetFile& file) { return file.extension == "xml"; };
    const std::string extension = std::ranges::any_of(bundle.AllFiles(), isXml) ? "xml" : "glb";
    List<Ref<Prefab>> prefabs;
    for (const AssetFile& file : bundle.AllFiles()) {
        if (file.extension == extension) {
            prefabs.push_back(bundle.Load<Prefab>(file.name));
        }
    }
    return prefabs;
}

// The prefabs of the bundles below a folder, by the folder that they lie in, such as "model_sprite".
Sheets PrefabsBelow(const std::string& folder) {
    const fs::path root = fs::path(WM_CONTENT_DIR) / "bundles";
    List<fs::path> names;
    // With an error code the iterator over a folder that does not exist is empty instead of
    // throwing, and the gallery then has no sheets.
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
        if (entry.is_regular_file()) {
            // The path from the root without its extension is the name that OpenBundle takes.
            names.push_back(entry.path().lexically_relative(root).replace_extension());
        }
    }
    // The file system lists entries in no set order, and the place of a prefab in its picture
    // follows from this one.
    names.Sort();
    Sheets sheets;
    for (const fs::path& name : names) {
        // The bundle model/sprite/fox goes to the sheet "model_sprite", together with the others
        // of its folder.
        sheets[ReplaceAll(name.parent_path().string(), "/", "_")].Append(
            PrefabsOf(*Assets::OpenBundle(name.string())));
    }
    return sheets;
}

// Leaves out the skills' shows, which only time other effects and draw nothing of their own.
Sheets Drawable(Sheets sheets) {
    for (auto& [name, prefabs] : sheets) {
        // A sheet that loses its last prefab stays in the map, but ShootSheets takes no picture of
        // it.
        prefabs.RemoveAll(
            [](const Ref<Prefab>& prefab) { return prefab->Root()->GetAllInChildren<Renderable>().empty(); });
    }
    return sheets;
}

// Scales a model so that its longest side is 2.4, which is 0.8 of a cell, and stands it on its
// cell's origin. The bounds are measured in the world but applied as a local position, so the cell
// must still be unmoved and unturned.
void FitInCell(Node& model) {
    Bounds bounds;
    for (const Handle<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>()) {
        // Naming the class calls its own version of WorldBounds, not an override in a derived
        // renderer.
        bounds.Include(renderer->MeshRenderer::WorldBounds());
    }
    // Without meshes there is no size to divide by, and the model stays as it is.
    if (!bounds.IsEmpty()) {
        const Vec3 size = bounds.Size();
        const float scale = kCell * 0.8F / std::max({size.x, size.y, size.z});
        model.SetLocalScale(model.LocalScale() * scale);
        // With scale 2 and a lowest point at -0.5, the model moves up by 1 and its feet end at 0.
        model.SetLocalPosition(Vec3(bounds.Center().x, bounds.min.y, bounds.Center().z) * -scale);
    }
}

void PoseInMotion(Node& model) {
    for (const Handle<Animator>& animator : model.GetAllInChildren<Animator>()) {
        // A model without a Run clip is frozen in the state it is already in.
        if (!animator->Play("Run", kShareOfClip)) {
            animator->Play(animator->CurrentStateName(), kShareOfClip);
        }
        // Advancing by nothing puts the pose on the model. It must come before the disable, which
        // keeps the pose still while the sheet runs.
        animator->Advance(0);
        animator->SetEnabled(false);
    }
}

class ModelsGallery : public test::GuiTest {
protected:
    using Arrange = std::function<void(Node&, const std::string& sheet)>;

    void ShootSheets(const Sheets& sheets, std::string_view background, const Arrange& arrange) {
        for (const auto& [name, prefabs] : sheets) {
            // Twenty prefabs give two pictures: name_1 with 18 and name_2 with the last two.
            for (int first = 0; first < prefabs.Count(); first += kColumns * kRows) {
                const Handle<Node> stage = ParsePrefab(Format(kStage, background))->Instantiate();
                for (int index = 0; index < std::min(kColumns * kRows, prefabs.Count() - first); ++index) {
                    const Handle<Node> cell = Node::Create("Cell", stage);
                    // Arranging comes before the cell is moved, because FitInCell measures in
                    // world space.
                    arrange(*prefabs[first + index]->Instantiate(cell), name);
                    const Vec2 place(index % kColumns, index / kColumns);
                    // Columns stand at -7.5 to 7.5 in steps of 3, and rows at heights 1.2, -2.25
                    // and -5.7.
                    cell->SetPosition(Vec3(place.x - (kColumns - 1) / 2.0F, 0.4F - place.y * 1.15F, 0) *
                                      kCell);
                }
                RunFor(kEffectSeconds);
                Shot(Format("{0}_{1}", name, first / (kColumns * kRows) + 1));
                // Destroyed at once, or this stage could still be in the next picture.
                stage->DestroyNow();
            }
        }
    }
};

TEST_F(ModelsGallery, Models) {
    ShootSheets(PrefabsBelow("model"), "CFE3C4", [](Node& model, const std::string&) {
        FitInCell(model);
        PoseInMotion(model);
        // Turns the cell rather than the model, and only after the fit, whose bounds would
        // otherwise be those of the turned shape.
        model.Parent()->SetEulerAngles({0, 205, 0});
    });
}

TEST_F(ModelsGallery, Effects) {
    ShootSheets(Drawable(PrefabsBelow("effect")), "4A6660", [](Node& effect, const std::string& sheet) {
        const bool forWindows = sheet == "effect_ui";
        effect.Parent()->SetLocalScale(Vec3(forWindows ? 1 / kWindowUnitsPerMetre : 0.7F));
        // The lift is scaled along with the cell: 160 units at 1/160 raise a window effect by 1,
        // and 1 unit at 0.7 raises the others by 0.7.
        effect.SetLocalPosition(kUp * (forWindows ? kWindowUnitsPerMetre : 1));
        effect.SetLayerRecursively(0);
    });
}

}  // namespace
}  // namespace wm
