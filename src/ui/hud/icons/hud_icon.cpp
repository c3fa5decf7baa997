/*
 * Builds the HUD's icon buttons and places them. HudIcon joins a touch handler with a red point,
 * Make wraps a feature's open function in the check for a team pet, and LineUp positions the icons
 * that are visible at that moment, so visibility must be settled before it runs.
 */
#include "ui/hud/icons/hud_icon.h"

#include "activities/store/store_ui.h"
#include "items/bag/bag_ui.h"
#include "pets/info/pet_new_ui.h"
#include "quests/functions/function_token_mgr.h"
#include "ui/hud/hud_actions.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

HudIcon::HudIcon(Handle<Node> node, Action<> onTouch)
    : HudPart(std::move(node)), redSprite(BindNode("RedSprite")) {
    OnClick("", std::move(onTouch));
}

void HudIcon::SetRedPoint(bool shown) {
    redSprite->SetActive(shown);
    // Raised after the sprite has changed, so listeners read the new state; it also fires when the
    // value is the same.
    OnRedPointAction();
}

bool HudIcons::IsUnlocked(eFunctionTokenType function) {
    return FunctionTokenMgr::Instance().IsOpenSysFunc(function);
}

Ref<HudIcon> HudIcons::Make(Handle<Node> node, void (*open)(), const char* tipEffect) {
    if (const Handle<Node> effect =
            tipEffect ? UILogicToolMgr::Instance().GetUIEffect(tipEffect, tipEffect) : nullptr) {
        effect->SetParent(node);
        effect->SetLayerRecursively(node->Layer());
    }
    return MakeRef<HudIcon>(node, [open] {
        if (HudActions::CheckHasTeamPet()) {
            open();
        }
    });
}

bool HudIcons::LineUp(const List<Ref<HudIcon>>& icons, Vec2 first, Vec2 step) {
    // With first {100, 0}, step {-130, 0} and the second of three icons hidden, the others land at
    // x 100 and -30.
    Vec2 place = first;
    for (const Ref<HudIcon>& icon : icons) {
        if (icon->IsVisible()) {
            icon->SetLocalPosition(place.x, place.y, 0);
            place += step;
        }
    }
    // The place has moved only if an icon was visible, which relies on a step other than zero.
    return place != first;
}

void HudIcons::OpenBag() {
    BagUI::Instance().ShowUIByTabType(eBagUITabType::eBUITT_Revocer);
}

void HudIcons::OpenPets() {
    if (HudActions::CheckHasTeamPet()) {
        PetNewUI::Instance().SetVisible(true);
    }
}

void HudIcons::OpenStore() {
    StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_Secret);
}

}  // namespace wm
