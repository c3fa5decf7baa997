#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/task.h"
#include "ui/framework/base_ui.h"
#include "ui/widgets/switch_around_tool.h"

namespace MSG {
struct MsgPetChangeCharacteristicDrawRes;
struct MsgPetChangeCharacteristicReplaceRes;
}  // namespace MSG

namespace wm {

class Button;
class Label;
class PetNewCharacterSelectItem;

/// Draws a new nature for the pet window's pet, paid with gold and a given-up pet, then keeps or refuses it.
class PetNewCharacterUI : public TBaseUI<PetNewCharacterUI> {
public:
    static constexpr std::uint32_t kNatureCount = 24;

    /// One nature button; the highlight that walks over them switches each in.
    class CharacterButton : public UIView, public ISwitchObject {
    public:
        CharacterButton(Handle<Node> node, std::uint32_t id);

        void PerformClick();
        void SetHighlight(bool shown);
        void OnSwitchIn() override;
        void OnSwitchOut() override {}
        std::uint32_t CharacteristicsId() const { return characteristicsId; }

        static inline Callback<bool()> CanClick;
        static inline Action<std::uint32_t> OnClick;

    private:
        Handle<Node> selectSprite;
        Handle<Node> highlightSprite;
        std::uint32_t characteristicsId;
    };

    void ShowUI(std::uint32_t natureId);

    /// True between a draw's reply and the reply to keeping or refusing it.
    bool IsReplaceState() const { return isReplaceState; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    static bool IsNatureId(std::uint32_t id) { return id >= 1 && id <= kNatureCount; }

    void onChareacterButtonClick(std::uint32_t id);
    void OnWash();
    void OnDrawReply(const Ref<MSG::MsgPetChangeCharacteristicDrawRes>& reply);
    void SendReplace(bool isReplace);
    void OnReplaceReply(const Ref<MSG::MsgPetChangeCharacteristicReplaceRes>& reply);
    void OnClose();
    void doAroundChareacter(std::uint32_t target);
    void ShowDrawState(bool draw);
    void SetChoiceEnabled(bool enabled);

    Handle<Label> detailLabel;
    Handle<Label> petDetailLabel;
    Handle<Label> oldCharacterisiticLabel;
    Handle<Label> newCharacterisiticLabel;
    Handle<Button> washButton;
    Handle<Button> replaceButton;
    Handle<Button> cancelButton;
    Handle<Button> closeButton;
    Handle<Node> succeedContainer;
    Ref<PetNewCharacterSelectItem> petNewCharacterSelectItem;
    List<Handle<Node>> drawUIGroup;
    List<Handle<Node>> replaceUIGroup;
    List<Ref<CharacterButton>> characterButtons;
    Ref<CharacterButton> lastClickCharacterButton;
    TaskHandle spin;
    bool isReplaceState = false;
};

}  // namespace wm
