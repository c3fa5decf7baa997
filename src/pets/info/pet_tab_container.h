#pragma once

#include "engine/base/callback.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "pets/info/pet_info_module.h"
#include "ui/framework/ui_view.h"

namespace wm {

/// One tab button of the pet window: a name and a face for each state, and a red point.
class PetTabWidget : public UIView {
public:
    PetTabWidget(Handle<Node> node, ePetUITabType tabType, Action<ePetUITabType> onTabAction);

    ePetUITabType GetTabType() const { return tabType; }
    void SetSelected(bool selected);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void SetRedSprite(bool shown);
    bool IsHaveRedSprite() const;

private:
    ePetUITabType tabType;
    Handle<Node> nameLabel;
    Handle<Node> nameNoSelectedLabel;
    Handle<Node> selectedSprite;
    Handle<Node> noSelectedSprite;
    Handle<Node> redSprite;
    Action<ePetUITabType> onTabAction;
};

/// The pet window's tab bar: "TabButton1" to "TabButton6" for base info, degree, star, training, intimacy
/// and rune, in that order.
class PetTabContainer : public UIView {
public:
    /// `onShowModule` shows the page of a tab that the switch lets through.
    PetTabContainer(Handle<Node> node, Action<ePetUITabType> onShowModule);

    /// None for a type without a button.
    Ref<PetTabWidget> GetPetTabWidget(ePetUITabType tab) const { return petTabDict.Get(tab); }

    /// The tab switch, and each button's click. Inside a gym the rune and merge pages are refused with a hint
    /// and nothing else changes.
    void ShowTabInfo(ePetUITabType tab);

    const OrderedMap<ePetUITabType, Ref<PetTabWidget>>& GetPetTabDict() const { return petTabDict; }

private:
    OrderedMap<ePetUITabType, Ref<PetTabWidget>> petTabDict;
    Action<ePetUITabType> onShowModule;
};

}  // namespace wm
