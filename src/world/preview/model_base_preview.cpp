/*
 * Holds one stage with its camera, the model placed on it and the request it was made from, and
 * offers what the preview kinds share. CreateModelPreview stores the request and a subclass then
 * sets modelGO, directly or through PlaceModel; until then the calls that act on the model have
 * nothing to work on. ReleaseTexture ends the use of the picture and drops the request with it.
 */
#include "world/preview/model_base_preview.h"

#include "core/co_delegator.h"
#include "core/edition.h"
#include "engine/gui/texture_widget.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/render/renderable.h"
#include "engine/scene/prefab.h"
#include "ui/models/model_turner.h"
#include "ui/visuals/node_motion.h"
#include "world/decoration/tevrin_tool.h"
#include "world/effects/effect_tool.h"

namespace wm {

bool CreateModelPreviewInfo::IsValid() const {
    using enum eModelPreviewType;
    // Tests only that the needed numbers are not zero, not that they name something that exists.
    // An outfit request with 1, 0 and 4 fails on its second number, while kinds not listed, such
    // as pets, pass unchecked.
    switch (type) {
        case eMPT_None:
            return false;
        case eMPT_Ride:
        case ePMT_RuneTowerNpc:
        case ePMT_EvolveTrailNpc:
        case ePMT_TrainChallengeNpc:
            return param1 != 0;
        case ePMT_Player:
            return param1 != 0 && avatarInfo;
        case ePMT_Stylish:
            return param1 != 0 && param2 != 0 && param3 != 0;
        default:
            return true;
    }
}

// The stage must exist and have a camera below it, as later calls use both without a test.
ModelBasePreview::ModelBasePreview(Handle<Node> stage)
    : parentGO(stage), showCamera(stage->GetInChildren<Camera>()) {}

void ModelBasePreview::CreateModelPreview(Ref<CreateModelPreviewInfo> info) {
    createInfo = std::move(info);
    showCamera->targetTexture = nullptr;
}

bool ModelBasePreview::PlaceModel(const Ref<Prefab>& prefab) {
    if (!prefab) {
        return false;
    }
    modelGO = prefab->Instantiate(parentGO);
    modelGO->SetActive(true);
    return true;
}

void ModelBasePreview::SetColor(Color color) {
    TevrinTool::SetColor(modelGO, color);
}

void ModelBasePreview::CheckShader() {
    if (!modelGO) {
        return;
    }
    for (const Handle<Renderable>& renderer : modelGO->GetAllInChildren<Renderable>(false)) {
        for (const Ref<Material>& material : renderer->GetMaterials()) {
            // Only the exact name is swapped, and the new name no longer matches, so calling this
            // again changes nothing more.
            if (material && material->Shader() == "Halvor/Sprite/ToonUnlitOutline") {
                material->SetShader("Halvor/Sprite/ToonUnlitOutlineUI");
            }
        }
    }
}

Handle<Node> ModelBasePreview::AddEffect(const Ref<Prefab>& effect) {
    // The copy becomes a child of the model, so it moves, turns and scales with it.
    return effect && modelGO ? effect->Instantiate(modelGO) : nullptr;
}

void ModelBasePreview::AddEffectAutoDestory(const Ref<Prefab>& effect, Action<> onFinished) {
    const Handle<Node> copy = AddEffect(effect);
    // Without a copy the delay is 0 and onFinished is still called, so a caller who waits for it
    // can go on.
    const float seconds = copy ? EffectTool::GetEffectMaxDuration(copy) : 0;
    CoDelegator::DelaySecondsAction(seconds, [copy, onFinished] {
        // Tested again, because the copy may have been destroyed during the delay, for instance
        // along with its model.
        if (copy) {
            copy->Destroy();
        }
        onFinished();
    });
}

void ModelBasePreview::SetScale(float factor) {
    if (modelGO) {
        // Worked out from baseScale and not from the present scale, so calls do not add up:
        // factors 2 and then 3 leave three times the base, not six. Where IsVest holds, x is
        // negated and the model is mirrored: a base of 2 and a factor of 1.5 give -3, 3, 3.
        const float scale = baseScale * factor;
        modelGO->SetLocalScale({Edition::IsVest() ? -scale : scale, scale, scale});
    }
}

void ModelBasePreview::SetPosY(float height) {
    if (modelGO) {
        const Vec3 position = modelGO->LocalPosition();
        modelGO->SetLocalPosition({position.x, height, position.z});
    }
}

void ModelBasePreview::Rotate(float degrees) {
    TurnAboutVertical(modelGO, degrees);
}

void ModelBasePreview::AddAutoRatate(Vec3 axis) {
    if (modelGO) {
        // The qualified name is needed, since Rotate alone means the method in this class. An
        // existing component is reused, so a second call changes the axis instead of adding
        // another spin.
        const Handle<wm::Rotate> spin = modelGO->GetOrAdd<wm::Rotate>();
        spin->axis = axis;
        // With a rate of 1 the axis carries the speed: 0, 30, 0 turns the model by 30 degrees a
        // second.
        spin->rate = 1;
    }
}

void ModelBasePreview::SetCameraLocalPosition(Vec3 position) {
    showCamera->GetNode()->SetLocalPosition(position);
}

void ModelBasePreview::ReleaseTexture() {
    // Without its texture the camera would draw over the screen.
    showCamera->SetEnabled(false);
    // A closed window's batches may hold it still, and its room in the driver with it until it idles out.
    if (showCamera->targetTexture) {
        showCamera->targetTexture->LeaveDriver();
    }
    showCamera->targetTexture = nullptr;
    if (createInfo && createInfo->uiTexture) {
        createInfo->uiTexture->SetTexture(nullptr);
        // The request may be held elsewhere too, so its widget is let go here and not just the
        // reference to the request.
        createInfo->uiTexture = nullptr;
    }
    createInfo = nullptr;
}

void ModelBasePreview::SetVisible(bool visible) {
    // Switches the whole stage; the camera's own enabled flag, which ReleaseTexture turns off, is
    // not set back by this.
    parentGO->SetActive(visible);
}

}  // namespace wm
