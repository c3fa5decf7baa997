#pragma once

#include <cstdint>
#include <optional>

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

    /// Whether a `Refresh` with this record would draw what the icon shows now, so a list may keep it. A
    /// shiny pet never does: its sparkle starts again at each refresh.
    bool ShowsAsItIs(const Ref<MSG::MsgPetInfo>& pet) const;

private:
    /// What a record's icon is drawn from.
    struct Look {
        std::uint32_t species = 0;
        std::uint32_t star = 0;
        std::uint32_t level = 0;
        std::uint32_t degree = 0;
        bool isEgg = false;

        bool operator==(const Look&) const = default;
    };
    static Look LookOf(const MSG::MsgPetInfo& pet);

    /// False, with nothing drawn, for an unknown species.
    bool ShowSpecies(int petCfgId, std::uint32_t star, std::uint32_t lv, bool isShiny,
                     std::uint32_t degressQuality);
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
    /// Set while the icon shows `msgPetInfo` whole and without a sparkle.
    std::optional<Look> shownLook;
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
