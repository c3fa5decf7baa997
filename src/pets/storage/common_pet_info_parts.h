/*
 * Declares the two views that present a stored pet above the buttons of the info box. Their owner
 * calls `OnPreOpen` and `OnPreClose` around each showing and `Refresh` for each position; both
 * keep the record for use between those calls.
 */
#pragma once

#include <cstdint>

#include "engine/base/ref.h"
#include "pets/pet_enums.h"
#include "ui/framework/ui_part.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
class ModelPreviewWidget;
class PetAttrMoreInfoContainer;
class ProgressBar;
class Sprite;

/// The upper part of the storage info box: who the pet is, its lock, its model and the share button.
class CommonPetInfoTopContainer : public UIPart {
public:
    explicit CommonPetInfoTopContainer(Handle<Node> node);

    void OnPreOpen() override;
    void OnPreClose() override;
    void Refresh(ePetContainerType container, std::uint32_t slot);

private:
    void ShowPet(const Ref<MSG::MsgPetInfo>& pet);
    void ShowTypes(const Ref<MSG::MsgPetInfo>& pet);
    void RefreshModel();
    void ShowLock();
    void OnPetLockStateAction(ePetContainerType container, std::uint32_t slot);

    // `ShowLock` keeps exactly one of these two nodes active.
    Handle<Node> lockSprite;
    Handle<Node> unLockSprite;
    Handle<Sprite> petSexSprite;
    Handle<Label> petNameLabel;
    Handle<Sprite> starSprite;
    Handle<Sprite> rankSprite;
    Handle<Label> petLevelLabel;
    Handle<Label> hpLabel;
    Handle<ProgressBar> hpProgressBar;
    Handle<Label> expLabel;
    Handle<ProgressBar> expProgressBar;
    Handle<Label> speciesLabel;
    Handle<Sprite> petAttr1Sprite;
    Handle<Label> petAttr1Label;
    Handle<Sprite> petAttr2Sprite;
    Handle<Label> petAttr2Label;
    Handle<Label> petCharacterLabel;
    Handle<Label> petFeaturesLabel;
    Handle<Label> petHoldLabel;
    Ref<ModelPreviewWidget> previewWidget;
    // The position last asked for, which may hold no pet. Lock clicks and lock events go by it.
    ePetContainerType ePCT = ePetContainerType::ePCT_NoneContainer;
    std::uint32_t unIndex = 0;
    // Null until a first pet is found. An empty position in `Refresh` does not clear it.
    Ref<MSG::MsgPetInfo> msgPetInfo;
};

/// The middle part of the storage info box: the six stats and the four skills.
class CommonPetInfoMiddleContainer : public UIView {
public:
    // Also the number of label nodes that the constructor binds, so a change here needs matching
    // nodes in the layout.
    static constexpr int kSkillLines = 4;

    explicit CommonPetInfoMiddleContainer(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void OnPreOpen();
    // Closing needs just what opening does: the details panel hidden.
    void OnPreClose() { OnPreOpen(); }
    void Refresh(ePetContainerType container, std::uint32_t slot);

private:
    struct SkillLine {
        Handle<Label> label;
        Handle<Sprite> sprite;
    };

    void ShowSkills();
    void ShowAttrInfo();

    // Indexed by `StatIndex`.
    List<Handle<Label>> attrLabels;
    List<SkillLine> skillLines;
    Ref<PetAttrMoreInfoContainer> petAttrMoreInfoContainer;
    // Unlike in the upper part, an empty position sets this to null.
    Ref<MSG::MsgPetInfo> msgPetInfo;
};

}  // namespace wm
