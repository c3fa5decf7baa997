/*
 * Builds the models of one berry plot from its growth state, using pooled nodes. Refresh clears
 * the old models, lays the soil, and puts a sprout, a young plant or a tree on it according to the
 * stage; flowers or berries then hang on the tree's anchors. Each model is parented to the one
 * that carries it, so Release works from the outermost models down to the soil.
 */
#include "world/field/berries/berry_plant_stage_object.h"

#include "core/game_tool.h"
#include "core/random_tool.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "protocol/world/berry.pb.h"
#include "world/field/berries/berry_config.h"
#include "world/field/berries/berry_stage.h"
#include "world/objects/scene_object_pool.h"

namespace wm {
namespace {

using enum eBerryStage;

constexpr std::string_view kTree = "Berry_Tree";
constexpr std::string_view kFlower = "Berry_Flower";
constexpr std::string_view kSprout = "Berry_Sprouting";
constexpr std::string_view kYoungPlant = "Berry_Growing";

std::string_view SoilOf(eBerryStage stage, bool isWatered) {
    // Only the planted stage has the first field; a watered plot in the growing stage gets
    // "Berry_Field2_Watering".
    if (stage == eBS_Planted) {
        return isWatered ? "Berry_Field1_Watering" : "Berry_Field1";
    }
    return isWatered ? "Berry_Field2_Watering" : "Berry_Field2";
}

List<Handle<Node>> Anchors(const Handle<Node>& tree, std::string_view pattern) {
    List<Handle<Node>> anchors;
    // With "Hua_0{0}" this looks for "Hua_01" up to "Hua_06". Missing anchors are left out, so the
    // list can be shorter than six, and it is empty without a tree.
    for (int number = 1; tree && number <= BerryTreeObject::kAnchorCount; ++number) {
        if (const Handle<Node> anchor = tree->FindByName(Format(pattern, number))) {
            anchors.push_back(anchor);
        }
    }
    return anchors;
}

void Despawn(Handle<Node>& model) {
    if (model) {
        // The caller's handle is cleared in the same step, so a second Despawn of it does nothing
        // and no node goes back twice.
        SceneObjectPool::Instance().DespawnBerryItem(std::exchange(model, nullptr));
    }
}

void DespawnAll(List<Handle<Node>>& models) {
    for (Handle<Node>& model : models) {
        Despawn(model);
    }
    models.clear();
}

}  // namespace

// Each initializer reads a member set before it: the tree needs the soil, the anchor lists need
// the tree. Members are initialized in the order the class declares them, so that order must stay.
BerryTreeObject::BerryTreeObject(Handle<Node> soil)
    : berryFieldGO(std::move(soil)),
      treeGO(BerryPlantStageObject::SpawnBerrySceneNode(kTree, berryFieldGO)),
      flowerGOList(Anchors(treeGO, "Hua_0{0}")),
      berryGOList(Anchors(treeGO, "ShuGuo_0{0}")) {}

List<Handle<Node>> BerryTreeObject::GetRandomFollowerPosGO(int count) const {
    // The count must not be negative, as the cast would turn -1 into 4294967295.
    return RandomTool::GetListNumberValue(flowerGOList, static_cast<std::uint32_t>(count));
}

List<Handle<Node>> BerryTreeObject::GetRandomBerryPosGO(int count) const {
    return RandomTool::GetListNumberValue(berryGOList, static_cast<std::uint32_t>(count));
}

void BerryTreeObject::Release() {
    Despawn(treeGO);
    // Only the handle is dropped here; the soil belongs to BerryPlantStageObject, which despawns
    // it.
    berryFieldGO = nullptr;
}

// A model that names no asset is logged and left out, so that the rest of the plot still shows.
Handle<Node> BerryPlantStageObject::SpawnBerrySceneNode(std::string_view modelName,
                                                        const Handle<Node>& parent) {
    // If the soil could not be spawned, whatever would stand on it is left out too, instead of
    // lying loose in the scene.
    if (!parent) {
        return nullptr;
    }
    Handle<Node> model;
    try {
        model = SceneObjectPool::Instance().SpawnBerryItem(modelName);
    } catch (const Error& error) {
        Log::Error("No berry model {0}: {1}", modelName, error.what());
        return nullptr;
    }
    model->SetActive(true);
    model->SetParent(parent);
    // Position and rotation are local, so they are set after the parent; a reused model may still
    // have those of its last place.
    model->SetLocalPosition({});
    model->SetLocalRotation(Quat(1, 0, 0, 0));
    GameTool::DontDestroyChildOnLoad(model);
    return model;
}

void BerryPlantStageObject::Refresh(const Ref<MSG::MsgBerrySoftSoilInfoSync>& state) {
    // No state leaves the present models standing, whereas eBS_None below comes after Release and
    // so clears the plot.
    if (!state) {
        return;
    }
    Release();
    const auto stage = static_cast<eBerryStage>(state->berryStage);
    if (stage == eBS_None) {
        return;
    }
    berryFieldGO = SpawnBerrySceneNode(SoilOf(stage, state->isWatering), parentGO);
    if (stage == eBS_Sprouting) {
        berrySproutingGO = SpawnBerrySceneNode(kSprout, berryFieldGO);
    } else if (stage == eBS_Growing) {
        berryGrowingGO = SpawnBerrySceneNode(kYoungPlant, berryFieldGO);
    } else if (stage >= eBS_Flowering) {
        // Chosen by order, so every stage numbered from eBS_Flowering up gets a tree. The code
        // below uses berryTreeObject unchecked, so eBS_BerryPicking must not be numbered lower.
        berryTreeObject = MakeRef<BerryTreeObject>(berryFieldGO);
    }
    if (stage == eBS_Flowering) {
        for (const Handle<Node>& anchor :
             berryTreeObject->GetRandomFollowerPosGO(BerryTreeObject::kAnchorCount)) {
            // A flower that fails to spawn leaves a null handle in the list, which Despawn later
            // skips.
            flowerGOList.push_back(SpawnBerrySceneNode(kFlower, anchor));
        }
    } else if (stage == eBS_BerryPicking) {
        HangBerries(state->berryCfgId);
    }
}

void BerryPlantStageObject::HangBerries(std::uint32_t berryCfgId) {
    const Ref<BerryPlantConfig> berry = BerryPlantConfigMgr::Instance().GetConfig(berryCfgId);
    // The tree then stands without berries.
    if (!berry || berry->Model.empty()) {
        return;
    }
    for (const Handle<Node>& anchor : berryTreeObject->GetRandomBerryPosGO(BerryTreeObject::kAnchorCount)) {
        berryGOList.push_back(SpawnBerrySceneNode(berry->Model, anchor));
    }
}

void BerryPlantStageObject::Release() {
    // Flowers and berries hang on the tree's anchors, so they must leave before the tree does.
    DespawnAll(flowerGOList);
    DespawnAll(berryGOList);
    Despawn(berrySproutingGO);
    Despawn(berryGrowingGO);
    // The tree stands on the soil, and would go back to the pool with it.
    if (berryTreeObject) {
        std::exchange(berryTreeObject, nullptr)->Release();
    }
    Despawn(berryFieldGO);
}

}  // namespace wm
