#pragma once

#include <cstdint>

#include "engine/base/ref.h"
#include "pets/pet_enums.h"
#include "ui/framework/list_cell.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
class Sprite;
class TextureWidget;

/// A pet's picture in its frame, with level, stars and rank. Layouts use the prefab `pet_icon`.
class PetIconWidget : public UIView {
public:
    PetIconWidget(Handle<Node> node, bool isCircle);

    void Refresh(const Ref<MSG::MsgPetInfo>& pet);

    /// An unknown species changes nothing. The sex is not shown.
    void Refresh(int petCfgId, std::uint32_t star, std::uint32_t lv, ePetSexType sex, bool isShiny,
                 std::uint32_t degressQuality);
    void RefreshCustom(const Ref<MSG::MsgPetInfo>& pet, bool isSelect, bool isBan);

    /// Leaves the mask and the check mark as they are.
    void Clear();

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void SetMask(bool shown) { ShowIfPresent("MaskSprite", shown); }
    void SetMark(bool shown) { ShowIfPresent("MarkSprite", shown); }
    const Ref<MSG::MsgPetInfo>& GetPetInfo() const { return msgPetInfo; }

private:
    void ShowPicture(bool isShiny);
    void refreshShiny(bool isShiny);

    Handle<Sprite> bgSprite;
    Handle<Sprite> starSprite;
    Handle<Sprite> petSprite;
    Handle<Label> lvLabel;
    Handle<Sprite> rankSprite;
    Handle<TextureWidget> shinyTexture;
    bool isCircle;
    Ref<MSG::MsgPetInfo> msgPetInfo;
};

/// A pet icon as the cell of a list. A click reports its pet, also when that is empty.
class PetIconWidgetGridItem : public ListCell {
public:
    explicit PetIconWidgetGridItem(bool isCircle = false, Action<Ref<MSG::MsgPetInfo>> onClick = nullptr)
        : isCircle(isCircle), onClick(std::move(onClick)) {}

    void Init(Handle<Node> node) override;
    void Clear() override { petIconWidget->Clear(); }

    /// An empty record clears the cell.
    void Refresh(const Ref<MSG::MsgPetInfo>& pet) { petIconWidget->Refresh(pet); }
    void RefreshCustom(const Ref<MSG::MsgPetInfo>& pet, bool isSelect, bool isBan) {
        petIconWidget->RefreshCustom(pet, isSelect, isBan);
    }

private:
    Ref<PetIconWidget> petIconWidget;
    bool isCircle;
    Action<Ref<MSG::MsgPetInfo>> onClick;
};

using PetIconWidgetMultiRowWrapWidget = PetIconWidgetGridItem;

}  // namespace wm
