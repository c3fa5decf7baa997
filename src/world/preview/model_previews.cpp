/*
 * Fills a preview stage with the model that a request describes, with one CreateModelPreview for
 * each kind of preview. Each calls the base version first, then either loads a single prefab
 * through PlaceModel or creates a parent node and hangs several models under it, and finally sets
 * place and rotation. What `param1` to `param5` mean depends on the kind, so a request must be
 * filled in for the class that will read it. A model that cannot be loaded leaves the stage
 * without it rather than raising an error here.
 */
#include "world/preview/model_previews.h"

#include "assets/local_asset_mgr.h"
#include "core/edition.h"
#include "engine/anim/animator.h"
#include "engine/base/text.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/scene/prefab.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_preview_config.h"
#include "world/model/actor_avatar.h"
#include "world/model/avatar_tool.h"
#include "world/model/bike_config.h"
#include "world/npc/npc_config.h"
#include "world/preview/preview_stage.h"

namespace wm {
namespace {

using PreviewStage::kFacingCamera;

constexpr Vec3 kStandingPlace{0, -0.13F, 0};
constexpr float kUpperBodyHeight = -2.5F;
constexpr Vec3 kSideOn{0, 90, 0};
constexpr Vec3 kBoardPlace{0, 0.4F, 0};
constexpr Vec3 kBoardTilt{-45, 0, 0};
constexpr Vec3 kVehicleSpin{0, -25, 0};

// A model name in `param5` wins over the table, and `param1` is then not looked up. Without a
// name, `param1` has to match a row, or the result is null.
Ref<Prefab> LoadNpcModel(const CreateModelPreviewInfo& info) {
    if (!info.param5.empty()) {
        return LocalAssetMgr::Instance().LoadModel(info.param5);
    }
    const Ref<NpcConfig> row = NpcConfigMgr::Instance().GetConfig(info.param1);
    return row ? LocalAssetMgr::Instance().LoadModel(row->Model) : nullptr;
}

// A lone outfit item has no body to light it, so it is drawn flat.
void DrawUnlit(Handle<Node> item) {
    for (const Handle<Renderable>& renderer : item->GetAllInChildren<Renderable>()) {
        // A renderer can have empty material slots, which are skipped.
        for (const Ref<Material>& material : renderer->GetMaterials()) {
            if (material) {
                material->SetShader("Unlit");
            }
        }
    }
}

// The lower-cased name serves both as the end of the path and as the node's name: "Fox" loads
// "fox" from "model/trvx/sprite/fox".
Ref<Prefab> LoadVestModel(std::string_view modelName) {
    const std::string name = ToLower(modelName);
    return LocalAssetMgr::Instance().LoadSceneNode(Format("model/trvx/sprite/{0}", name), name);
}

}  // namespace

void RideModelPreview::CreateModelPreview(Ref<CreateModelPreviewInfo> info) {
    ModelBasePreview::CreateModelPreview(info);
    const Ref<BikeConfig> bike = BikeConfigMgr::Instance().GetConfig(info->param1);
    // modelGO is used below only after PlaceModel has succeeded; a missing table row or model ends
    // here, before any spin is added.
    if (!bike || !PlaceModel(LocalAssetMgr::Instance().LoadBicycle(bike->Model))) {
        return;
    }
    if (bike->RideType == eRideType::eRT_Bike) {
        // A bike is turned a quarter circle to show its side. Any other ride type is posed through
        // its animator's node instead, and keeps its loaded pose if it has no animator.
        modelGO->SetLocalEulerAngles(kSideOn);
    } else if (const Handle<Animator> board = modelGO->GetInChildren<Animator>()) {
        board->GetNode()->SetLocalPosition(kBoardPlace);
        board->GetNode()->SetLocalEulerAngles(kBoardTilt);
        // The animator is switched off so that no animation plays over the fixed place and tilt.
        board->SetEnabled(false);
    }
    AddAutoRatate(kVehicleSpin);
}

void NpcModelPreview::CreateModelPreview(Ref<CreateModelPreviewInfo> info) {
    ModelBasePreview::CreateModelPreview(info);
    // Both conditions are needed: in this edition without a name in `param5`, the model still
    // comes from the NPC table through LoadNpcModel.
    const bool isVestModel = Edition::IsVest() && !info->param5.empty();
    if (!PlaceModel(isVestModel ? LoadVestModel(info->param5) : LoadNpcModel(*info))) {
        return;
    }
    if (isVestModel) {
        modelGO->SetLocalPosition(kStandingPlace);
    }
    modelGO->SetLocalEulerAngles(kFacingCamera);
}

void NpcUpperModelPreview::CreateModelPreview(Ref<CreateModelPreviewInfo> info) {
    ModelBasePreview::CreateModelPreview(info);
    if (PlaceModel(LoadNpcModel(*info))) {
        modelGO->SetLocalEulerAngles(kFacingCamera);
        // An offset of 0 counts as not given and becomes -2.5, while an offset of -1.8 is used as
        // it is.
        modelGO->SetLocalPosition({0, info->offset != 0 ? info->offset : kUpperBodyHeight, 0});
    }
}

void PlayerModelPreview::CreateModelPreview(Ref<CreateModelPreviewInfo> info) {
    ModelBasePreview::CreateModelPreview(info);
    modelGO = Node::Create("PlayerSceneNode", parentGO);
    const auto role = static_cast<ePlayerRoleType>(info->param1);
    // AddRole returns null for a role without a model; the stage then holds just the empty parent
    // node.
    actorAvatar = PreviewStage::AddRole(modelGO, role, info->avatarInfo, kStandingPlace);
}

void AvatarPartModelPreview::CreateModelPreview(Ref<CreateModelPreviewInfo> info) {
    ModelBasePreview::CreateModelPreview(info);
    modelGO = Node::Create("AvatarParentGO", parentGO);
    const auto role = static_cast<ePlayerRoleType>(info->param1);
    for (const auto part : AvatarTool::GetStylishAvatarType(static_cast<eStylishType>(info->param2))) {
        // One outfit kind can cover several avatar parts. A part without a prefab for this id and
        // role is skipped, and the others are still shown.
        if (const Ref<Prefab> prefab = LocalAssetMgr::Instance().LoadAvatarPart(part, info->param3, role)) {
            const Handle<Node> item = prefab->Instantiate(modelGO);
            item->SetActive(true);
            DrawUnlit(item);
        }
    }
    // Turning the shared parent turns all parts together, so they stay aligned with each other.
    modelGO->SetLocalEulerAngles(kFacingCamera);
}

void PlayerAndPetModelPreview::CreateModelPreview(Ref<CreateModelPreviewInfo> info) {
    ModelBasePreview::CreateModelPreview(info);
    modelGO = Node::Create("PlayerAndPetSceneNode", parentGO);
    const Ref<PetPreviewConfig> placement = PetPreviewConfigTool::SafeGet(info->param1);
    // The pet's model is parsed on a worker while the player is dressed.
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(info->param1), false);
    // Held until the method returns, so that what PreparePet hands back stays alive while AddPet
    // creates the pet.
    const std::shared_ptr<const void> petAhead =
        species ? LocalAssetMgr::Instance().PreparePet(species->ResourceName) : nullptr;
    actorAvatar = PreviewStage::AddRole(modelGO, static_cast<ePlayerRoleType>(info->param4), info->avatarInfo,
                                        placement->PlayerPosition, placement->PlayerEuler);
    if (actorAvatar) {
        actorAvatar->GetSceneNode()->SetLocalScale(Vec3(placement->PlayerScale));
    }
    try {
        AddPet(*placement);
    } catch (const Error& error) {
        Log::Warning("The player is shown without pet {0}: {1}", info->param1, error.what());
    }
}

// Takes species, sex and the `param3` flag from the stored createInfo, and only the placement from
// its argument. `param3` counts as set for any value but 0.
void PlayerAndPetModelPreview::AddPet(const PetPreviewConfig& placement) {
    const Handle<Node> pet = PetTool::CreatePetObjectSkin(
        createInfo->param1, static_cast<ePetSexType>(createInfo->param2), createInfo->param3 != 0);
    if (!pet) {
        return;
    }
    pet->SetActive(true);
    pet->SetParent(modelGO);
    // GetOrAdd supplies an animator when the pet has none, so there is one to switch off in either
    // case, and the pet holds still.
    pet->GetOrAdd<Animator>()->SetEnabled(false);
    // Set after the parent, because these values are relative to modelGO, the node that the player
    // stands under as well.
    pet->SetLocalTransform(placement.PositionInPlayerAndPet, FromEuler(placement.EulerInPlayerAndPet),
                           Vec3(placement.ScaleInPlayerAndPet));
}

}  // namespace wm
