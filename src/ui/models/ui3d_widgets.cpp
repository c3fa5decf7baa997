/*
 * Puts models on stages of their own and shows them in windows through each stage's camera.
 * `UI3dBaseWidget` owns the stage and its current model, the derived widgets fill it with a pet, a
 * player or both, and `UI3dWrapperWidget` passes a window's opening, closing and turning on to it.
 * A stage has to be visible before a pet is shown on it. If the template could not be loaded, the
 * calls do nothing.
 */
#include "ui/models/ui3d_widgets.h"

#include "assets/local_asset_mgr.h"
#include "config/effect_config.h"
#include "core/co_delegator.h"
#include "engine/anim/animator.h"
#include "engine/gui/texture_widget.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "pets/looks/pet_color.h"
#include "pets/pet_tool.h"
#include "ui/models/ui3d_object_pos_mgr.h"
#include "world/preview/preview_stage.h"

namespace wm {
namespace {

constexpr std::string_view kTemplatePath = "Component/UI3DPos";
// Each showing takes a place this much lower than the last, so that stages shown together stay
// apart: -20000, then -20100.
constexpr float kStageSpacing = 100;
constexpr int kSparkleEffectId = 19200;
constexpr Vec3 kPetAngles{0, -160, 0};
constexpr Vec3 kBesidePlayer{1.5F, 0, 0};

// A stage that could not be had has no places.
Handle<Node> PosOf(const Handle<Node>& stage, std::string_view path) {
    return stage ? stage->Find(path) : nullptr;
}

// The pet appears a frame later, when what was destroyed to make room for it is gone.
Handle<Node> AddPet(const UICreatePetInfo& info, Handle<Node> parent, Vec3 localPosition) {
    const Handle<Node> pet = PetTool::CreatePetObjectSkin(info.petCfgId, info.sexType, info.isShiny);
    if (!pet) {
        return nullptr;
    }
    pet->SetParent(parent);
    pet->SetLocalPosition(localPosition);
    pet->GetOrAdd<Animator>()->SetEnabled(false);
    pet->SetActive(false);
    CoDelegator::DelayFrameAction([pet] {
        // The pet may have been replaced or cleared during that frame, hence the second test.
        if (pet) {
            pet->SetActive(true);
            // The angles are set only now, so a turn applied to the pet before this moment is
            // overwritten.
            pet->SetLocalEulerAngles(kPetAngles);
        }
    });
    return pet;
}

}  // namespace

UI3dBaseWidget::UI3dBaseWidget(std::string_view path, std::string_view name)
    : parentGO(UI3dObjectPosMgr::Instance().LoadSceneNode(path, name)) {
    SetVisible(false);
}

void UI3dBaseWidget::ShowIn(Handle<TextureWidget> picture) {
    if (!parentGO) {
        return;
    }
    // The stage's template must contain a camera.
    PreviewStage::Project(*parentGO->GetInChildren<Camera>(), *picture);
}

void UI3dBaseWidget::SetVisible(bool visible) {
    if (!parentGO) {
        return;
    }
    parentGO->SetActive(visible);
    if (visible) {
        parentGO->SetPosition({0, POS_Y_VALUE, 0});
        // The height is shared by all stages and only goes down. Hiding a stage gives no place
        // back, and showing it again moves it on.
        POS_Y_VALUE -= kStageSpacing;
    } else {
        Clear();
    }
}

bool UI3dBaseWidget::IsVisible() const {
    return parentGO && parentGO->ActiveSelf();
}

void UI3dBaseWidget::Clear() {
    if (modelGO) {
        modelGO->Destroy();
    }
    // The handle is emptied at once, so that nobody is handed a model that is about to go.
    modelGO = nullptr;
}

UI3dPetWidget::UI3dPetWidget(Vec3 localPosition, float scale)
    : UI3dBaseWidget(kTemplatePath, "PetObjectPos"), petPosTs(PosOf(parentGO, "PetPos")) {
    SetPetPosGOPosition(localPosition);
    SetPetPosGOScale(Vec3(scale));
}

void UI3dPetWidget::SetPetPosGOPosition(Vec3 localPosition) {
    if (petPosTs) {
        petPosTs->SetLocalPosition(localPosition);
    }
}

void UI3dPetWidget::SetPetPosGOScale(Vec3 scale) {
    if (petPosTs) {
        petPosTs->SetLocalScale(scale);
    }
}

void UI3dPetWidget::ShowPet(const UICreatePetInfo& pet, Color color) {
    // `SetVisible(true)` has to come first, or the request is dropped and not remembered.
    if (!IsVisible()) {
        return;
    }
    Clear();
    modelGO = AddPet(pet, petPosTs, {});
    if (!modelGO) {
        return;
    }
    modelGO->GetOrAdd<PetColor>()->SetColor(color);
    // The pet's own scale is reset, which leaves its size to the scale of the "PetPos" node.
    modelGO->SetLocalScale(Vec3(1));
    // Repeating the same shiny pet does not sparkle again: 7, 7, 8, 7 sparkles three times. An
    // ordinary pet in between does not reset this.
    if (pet.isShiny && pet.petCfgId != lastShinyPetCfgId) {
        Sparkle(pet.petCfgId);
    }
}

void UI3dPetWidget::Sparkle(std::uint32_t petCfgId) {
    const Ref<EffectConfig> row = EffectConfigMgr::Instance().GetConfig(kSparkleEffectId);
    const Ref<Prefab> effect =
        row ? LocalAssetMgr::Instance().LoadSkillEffect(row->EffectFolder, row->EffectName) : nullptr;
    if (effect) {
        effect->Instantiate(PetTool::GetPetEffectPosGO(modelGO, eSkillEffectPos::eSEP_Hit));
        // Remembered only once the effect has loaded, so a failed load is tried again at the next
        // showing.
        lastShinyPetCfgId = petCfgId;
    }
}

UI3dPlayerWidget::UI3dPlayerWidget(std::string_view templateName, std::string containerName)
    : UI3dBaseWidget(kTemplatePath, templateName),
      containerName(std::move(containerName)),
      gamePosTs(PosOf(parentGO, "GamePos")) {}

void UI3dPlayerWidget::ShowPlayer(const UICreatePlayerInfo& player, Vec3 localPosition) {
    Clear();
    if (!gamePosTs) {
        return;
    }
    // The model is a container node, so that clearing or turning it takes in everything placed
    // under it.
    modelGO = Node::Create(containerName, gamePosTs);
    actorAvatar = PreviewStage::AddRole(modelGO, player.roleType, player.avatarInfo, localPosition);
}

void UI3dPlayerPetWidget::ShowPlayerAndPet(const UICreatePlayerInfo& player,
                                           const std::optional<UICreatePetInfo>& pet) {
    ShowPlayer(player, {});
    if (pet && modelGO) {
        // The pet's handle is not kept: as a child of the container, it turns and is destroyed
        // with the player.
        AddPet(*pet, modelGO, kBesidePlayer);
    }
}

UI3dWrapperWidget::UI3dWrapperWidget(Ref<UI3dBaseWidget> preview, Handle<Node> dragArea)
    : ModelTurner(std::move(dragArea)), baseWidget(std::move(preview)) {
    baseWidget->SetVisible(false);
}

void UI3dWrapperWidget::OnPreOpen() {
    StartListening();
    // The window should show its model after this call, since `ShowPet` ignores a hidden stage.
    baseWidget->SetVisible(true);
}

void UI3dWrapperWidget::OnPreClose() {
    StopListening();
    Clear();
    baseWidget->SetVisible(false);
}

void UI3dWrapperWidget::Clear() {
    // Otherwise a button held while the window closes would still count as pressed at the next
    // opening.
    StopTurning();
    baseWidget->Clear();
}

}  // namespace wm
