#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
class RewardItemWidget;
struct ItemConfig;

/// Wears one degree item that the bag holds on a pet.
class PetWearDegreeItemUI : public TBaseUI<PetWearDegreeItemUI> {
public:
    /// Opens nothing for an item the pet wears already.
    void ShowUI(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t itemId);

    std::string ResourceName() override;

protected:
    void OnInitUICtrl() override;

private:
    void OnWear();

    Ref<MSG::MsgPetInfo> msgPetInfo;
    Ref<ItemConfig> itemCfg;
    Ref<RewardItemWidget> targetItem;
    Handle<Label> itemName;
    Handle<Label> itemNumber;
    Handle<Label> itemDesc;
};

/// One degree item of a degree: worn, held and wearable, or to be found or composed.
class DegreeItemWidget : public UIView {
public:
    explicit DegreeItemWidget(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void Refresh(std::uint32_t itemId, const Ref<MSG::MsgPetInfo>& pet);
    void Clear();
    void PlayEffect();

private:
    void OnClick();

    Ref<RewardItemWidget> rwdItemWidget;
    Handle<Node> canWearSprite;
    Handle<Node> noCanWearSprite;
    Handle<Node> redPointSprite;
    Ref<ItemConfig> itemCfg;
    Ref<MSG::MsgPetInfo> msgPetInfo;
};

}  // namespace wm
