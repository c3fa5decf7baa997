/*
 * Builds model previews on demand and tears them down again. CreateModelPreview copies a stage
 * prefab under one lasting parent node, picks the preview class from the request's type, moves the
 * stage to a height of its own, and lets Build fill it and connect its camera to the requested
 * texture. Close undoes this. The list of used heights and the map from preview to height change
 * together, and Init has to run first because it loads the stage prefab.
 */
#include "world/preview/model_preview_mgr.h"

#include "assets/local_asset_mgr.h"
#include "engine/base/pending.h"
#include "engine/gui/texture_widget.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "pets/looks/pet_model_preview.h"
#include "pvp/expedition/train_challenge_widgets.h"
#include "runes/tower/scene/rune_tower_npc_object.h"
#include "world/preview/ability_plane_preview.h"
#include "world/preview/model_previews.h"
#include "world/preview/preview_stage.h"

namespace wm {
namespace {

constexpr int kSlotCount = 101;
constexpr int kFirstHeight = -100;
constexpr int kSlotSpacing = 10;
constexpr float kPetViewSize = 2;
constexpr float kPetHeight = -0.5F;

Ref<ModelBasePreview> createModelBasePreview(eModelPreviewType type, Handle<Node> stage) {
    using enum eModelPreviewType;
    switch (type) {
        case eMPT_Ride:
            return MakeRef<RideModelPreview>(stage);
        case ePMT_Npc:
            return MakeRef<NpcModelPreview>(stage);
        case ePMT_NpcUpper:
            return MakeRef<NpcUpperModelPreview>(stage);
        case ePMT_Player:
            return MakeRef<PlayerModelPreview>(stage);
        case ePMT_Stylish:
            return MakeRef<AvatarPartModelPreview>(stage);
        case ePMT_PlayerAndPet:
            return MakeRef<PlayerAndPetModelPreview>(stage);
        case ePMT_Pet:
            return MakeRef<PetModelPreview>(stage);
        case ePMT_RuneTowerNpc:
            return MakeRef<RuneTowerNpcModelPreview>(stage);
        case ePMT_AbilityPlane:
            return MakeRef<AbilityPlanePreview>(stage);
        case ePMT_TrainChallengeNpc:
            return MakeRef<TrainChallengeModelPreview>(stage);
        default:
            return nullptr;
    }
}

void Build(ModelBasePreview& preview, const Ref<CreateModelPreviewInfo>& info, float scale) {
    preview.CreateModelPreview(info);
    preview.SetScale(scale);
    TextureWidget& picture = *info->uiTexture;
    // The size must be set before Project, which creates the render target from the picture's
    // width and height.
    picture.SetSize(Vec2(static_cast<float>(info->maxSize)));
    PreviewStage::Project(*preview.GetCamera(), picture);
    picture.GetNode()->SetActive(true);
    picture.SetEnabled(true);
    // Pets replace the camera's view size and the model's height, so this comes after
    // CreateModelPreview has set up the stage.
    if (info->type == eModelPreviewType::ePMT_Pet) {
        preview.GetCamera()->orthographicSize = kPetViewSize;
        preview.SetPosY(kPetHeight);
    }
    preview.SetColor(info->color);
}

}  // namespace

WM_GAME_MODULE(ModelPreviewMgr);

void ModelPreviewMgr::Init() {
    modelParentGO = Node::Create("ModelViewParentGO");
    modelParentGO->KeepAcrossScenes();
    modelViewPrefab = LocalAssetMgr::Instance().LoadResource("Component", "UIModelView", true, {});
}

Ref<ModelBasePreview> ModelPreviewMgr::CreateModelPreview(const Ref<CreateModelPreviewInfo>& info,
                                                          float scale) {
    if (!info || !info->IsValid()) {
        return nullptr;
    }
    const Handle<Node> stage = modelViewPrefab->Instantiate(modelParentGO);
    Ref<ModelBasePreview> preview = createModelBasePreview(info->type, stage);
    if (!preview) {
        // No height has been taken yet, so destroying the stage is all the cleanup a type without
        // a class needs.
        stage->Destroy();
        return nullptr;
    }
    const int height = TakeHeight();
    // Recorded before Build runs, so that if building throws, Close finds the entry and frees both
    // the height and the stage.
    previewToYCoordinates[&*preview] = height;
    stage->SetPosition({0, static_cast<float>(height), 0});
    try {
        Build(*preview, info, scale);
    } catch (...) {
        Close(preview);
        throw;
    }
    return preview;
}

// Searches round the slots from the one after the last handed out: the first calls give -100, -110
// and -120, and slot 100 gives -1100 before nValue wraps to 0. The count test ends the search once
// 100 heights are in use.
int ModelPreviewMgr::TakeHeight() {
    int height = 0;
    do {
        height = kFirstHeight - kSlotSpacing * nValue;
        nValue = (nValue + 1) % kSlotCount;
    } while (usedYCoordinates.Contains(height) && usedYCoordinates.Count() < kSlotCount - 1);
    usedYCoordinates.push_back(height);
    return height;
}

void ModelPreviewMgr::Close(Ref<ModelBasePreview>& preview) {
    if (!preview) {
        return;
    }
    // Extracting the entry makes the release happen once per preview, and leaves no stale key
    // behind if a later preview is allocated at the same address.
    if (const auto slot = previewToYCoordinates.extract(&*preview)) {
        usedYCoordinates.Remove(slot.mapped());
        preview->ReleaseTexture();
        preview->GetSceneNode()->Destroy();
    }
    preview = nullptr;
}

}  // namespace wm
