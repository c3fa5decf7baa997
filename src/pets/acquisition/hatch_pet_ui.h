#pragma once

#include <array>
#include <cstdint>

#include "engine/base/callback.h"
#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgPetInfo;
}  // namespace MSG

namespace wm {

class Label;
class PetIconWidget;
class Sprite;

/// One parent at the hatch NPC: its icon, its name and a background for its sex.
class HatchPetPetContainer : public UIView {
public:
    HatchPetPetContainer(Handle<Node> node, std::uint32_t hatchPos, Action<std::uint32_t> onClick);

    /// `other` is the other parent, or empty.
    void Refresh(const Ref<MSG::MsgPetInfo>& pet, const Ref<MSG::MsgPetInfo>& other);
    void Clear();
    void SetSelected(bool selected);
    const Ref<MSG::MsgPetInfo>& GetPetInfo() const { return petInfo; }

    /// A genderless parent beside one of the other sex shows as the opposite of that one.
    static std::uint32_t GetShownSex(const MSG::MsgPetInfo& pet, const Ref<MSG::MsgPetInfo>& other);

private:
    Ref<PetIconWidget> petIconWidget;
    Handle<Label> petNameLabel;
    Handle<Node> selectMarkSprite;
    std::array<Handle<Sprite>, 2> bgSpriteList;
    Ref<MSG::MsgPetInfo> petInfo;
    std::uint32_t hatchPos;
    Action<std::uint32_t> onClickAction;
};

/// The parents left at the hatch NPC, whether they can breed, and taking one back for gold.
class HatchPetUI : public TBaseUI<HatchPetUI> {
public:
    static constexpr std::uint32_t kNoPos = 0;
    static constexpr std::uint32_t kLeftPos = 1;
    static constexpr std::uint32_t kRightPos = 2;

    std::uint32_t GetHatchPetPos() const { return hatchPetPos; }

    /// The fee of "Hatch_GetPetCostGold".
    static std::uint32_t GetPetCostGold();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    void Refresh();
    void ShowTitle();
    void onSelectPetAction(std::uint32_t pos);
    void OnGetPet();

    Handle<Label> contentLabel;
    Handle<Label> warningLabel;
    Ref<HatchPetPetContainer> leftPetContainer;
    Ref<HatchPetPetContainer> rightPetContainer;
    Handle<Label> costGoldLabel;
    std::uint32_t hatchPetPos = kNoPos;
};

}  // namespace wm
