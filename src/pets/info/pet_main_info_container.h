#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "pets/pet_enums.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
struct MsgPetResetInfoRes;
struct MsgPetResetRes;
}  // namespace MSG

namespace wm {

class InputField;
class Label;
class ModelPreviewWidget;
class Prefab;
class RewardItemWidget;
class Sprite;
enum class eTimeEventType : int;

/// A line that explains what a nature raises and lowers. A tap beside it hides it.
class CharactersticInfoContainer : public UIView {
public:
    explicit CharactersticInfoContainer(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }
    void ShowUI(std::string text);
};

/// The editor of a pet's name, under the panel's "NameContainer".
class PetMainInfoRenameContainer : public UIView {
public:
    PetMainInfoRenameContainer(Handle<Node> node, Handle<Node> renameButton);

    void Show(const Ref<MSG::MsgPetInfo>& pet);
    void Clear();

    /// Starts with the pet's own name, or else its species' name.
    void Open();

    /// Sends the name unless it is empty, too long or forbidden; those leave the editor open.
    void Confirm();

private:
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

    Handle<Node> renameButton;
    Handle<InputField> nameInput;
    Ref<MSG::MsgPetInfo> msgPetInfo;
};

/// The middle of the pet window: the model, name, level, nature, power, held items, lock, follow and reset,
/// and an egg's countdown. Controls other than the name, level, model and held items may be missing from a
/// layout.
class PetMainInfoContainer : public UIView {
public:
    static constexpr std::size_t kMaxNameBytes = 32;

    explicit PetMainInfoContainer(Handle<Node> node);

    void SetVisible(bool visible);
    bool IsVisible() const { return parentGO->ActiveSelf(); }

    /// A species missing from the table leaves the panel empty.
    void Refresh(ePetContainerType container, std::uint32_t slot, const Ref<MSG::MsgPetInfo>& pet);
    void Clear();

    void OnTimeEvent(eTimeEventType kind);
    void PlayPetEffect(const Ref<Prefab>& effect);
    void OnSystemFunctionUpdateAction();
    void OnFollowPetChangeAction();

private:
    struct CarrySlot {
        Handle<Node> button;
        Handle<Node> emptySprite;
        Ref<RewardItemWidget> icon;
    };

    void OnPreOpen();
    void ShowCarryItemTip(int slotIndex) const;
    void OnPreClose();
    void ShowCarryItems();
    void refreshPet3dWidget();
    void ShowCharacteristicInfo();
    void ToggleFollow();
    void OnResetClick();
    void OnResetInfoAction(const Ref<MSG::MsgPetResetInfoRes>& preview);
    void OnPetReset(const Ref<MSG::MsgPetResetRes>& result);
    /// The held item is wear type 1, the berry 2.
    void OpenWearItem(std::uint32_t wearType) const;
    bool IsFollowing() const;

    Handle<Label> lvLabel;
    Ref<ModelPreviewWidget> previewWidget;
    Handle<Sprite> sexSprite;
    Handle<Label> petNameLabel;
    Handle<Sprite> starSprite;
    Handle<Sprite> rankSprite;
    Handle<Label> characterLabel;
    Handle<Node> petEggTimeContainer;
    Handle<Label> petEggTimeLabel;
    Ref<CharactersticInfoContainer> charactersticInfoContainer;
    Handle<Label> fightPowerLabel;
    Handle<Node> lockCheckMark;
    Handle<Node> followCheckMark;
    Ref<PetMainInfoRenameContainer> renameContainer;
    List<CarrySlot> carrySlots;

    ePetContainerType petContainerType = ePetContainerType::ePCT_TeamContainer;
    std::uint32_t unPetIndex = 0;
    Ref<MSG::MsgPetInfo> msgPetInfo;
    std::uint64_t lastPetObjId = 0;
    std::uint32_t lastPetCfgId = 0;

    /// What the model shown was built for, and in which frame.
    struct BuiltModel {
        std::uint32_t species = 0;
        std::uint32_t sex = 0;
        bool isShiny = false;
        std::int64_t frame = -1;

        bool operator==(const BuiltModel&) const = default;
    };
    BuiltModel builtModel;
};

}  // namespace wm
