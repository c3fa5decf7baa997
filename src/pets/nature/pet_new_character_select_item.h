#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "pets/pet_enums.h"
#include "pets/select/common_pet_selector.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
struct MsgPetPosInfo;
}  // namespace MSG

namespace wm {

class Button;
class Label;
class PetIconWidget;
class RewardItemWidget;
class Sprite;
struct PetWashCharacterConfig;

enum class PetNewCharacterSelectUseType : std::uint32_t { ePNCSUT_Item = 1, ePNCSUT_GoldAndPet = 2 };

/// The picker's single-choice panel: one pet of the needed rank to give up.
class PetNewCharacterPetSelector : public ICommonPetSelector {
public:
    explicit PetNewCharacterPetSelector(Action<Ref<MSG::MsgPetInfo>> onSelect)
        : onSelect(std::move(onSelect)) {}

    std::string GetParentGOName() override { return "Single"; }
    void InitContainer(Handle<Node> panel) override;
    void RefreshContainer(const PetIds& selected, bool isReposition) override;
    bool Fliter(const Ref<MSG::MsgPetInfo>& pet) override;
    bool IsForbid(const Ref<MSG::MsgPetInfo>& pet) override;
    bool OnAdd(PetIds& selected, const Ref<MSG::MsgPetInfo>& pet) override;
    bool OnRemove(PetIds& selected, const Ref<MSG::MsgPetInfo>& pet) override;
    void Clear() override {}
    void OnPreOpen() override;
    void OnPreClose() override;

    Ref<MSG::MsgPetInfo> SelectedPetInfo;
    ePetRank NeedRank{};
    std::uint64_t SelfPetObjId = 0;

private:
    bool HasNeededRank(const Ref<MSG::MsgPetInfo>& pet) const;

    Handle<Node> parentGO;
    Handle<Label> titleLabel;
    Handle<Label> tipLabel;
    Handle<Button> confirmButton;
    Ref<PetIconWidget> petIconWidget;
    Action<Ref<MSG::MsgPetInfo>> onSelect;
};

/// What a nature draw costs: gold and one given-up pet of the rank that the changed pet's rank asks for.
class PetNewCharacterSelectItem : public UIView {
public:
    explicit PetNewCharacterSelectItem(Handle<Node> root);

    void OnPreOpen();
    void OnPreClose();

    /// False, with the reason shown, when the price cannot be paid.
    bool CanUse();
    void AutoSelect();
    void Refresh();

    /// Empty when the chosen pet is no longer owned.
    Ref<MSG::MsgPetPosInfo> SelectPetPos() const;
    PetNewCharacterSelectUseType UseType() const { return useType; }

private:
    void showPetSelect();
    void onSelect(Ref<MSG::MsgPetInfo> pet);

    PetNewCharacterSelectUseType useType = PetNewCharacterSelectUseType::ePNCSUT_GoldAndPet;
    Ref<RewardItemWidget> goldWidget;
    Ref<PetIconWidget> petIconWidget;
    Handle<Node> petMaskSprite;
    Handle<Node> petAddSprite;
    Handle<Sprite> rankSprite;
    std::uint32_t itemId = 0;
    std::uint64_t goldRequire = 0;
    Ref<MSG::MsgPetInfo> selectPetInfo;
    Ref<PetWashCharacterConfig> washCfg;
    Ref<PetNewCharacterPetSelector> petSelector;
};

}  // namespace wm
