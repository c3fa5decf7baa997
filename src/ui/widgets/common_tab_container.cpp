/*
 * Manages a row of tab buttons, found by name or cloned on demand, and keeps track of the selected
 * one. Clicks and Select both end in OnSelectButton, which may refuse, and otherwise marks the
 * button, stores the index and tells the owner. Refresh fits the number of visible buttons to the
 * data and keeps spare ones hidden for later.
 */
#include "ui/widgets/common_tab_container.h"

#include "engine/base/format.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/layout/arranger.h"

namespace wm {
namespace {

std::string ButtonName(int tab) {
    // Names count from 1 and tabs from 0, so tab 0 is "TabButton1".
    return Format("TabButton{0}", tab + 1);
}

}  // namespace

CommonTabButton::CommonTabButton(Handle<Node> node, int index, Action<int> onSelect,
                                 Action<Handle<Node>, bool> onSetSelectAction)
    : UIView(std::move(node)), onSetSelectAction(std::move(onSetSelectAction)) {
    OnClick("", [onSelect, index] { onSelect(index); });
}

void CommonTabButton::SetSelect(bool selected) {
    ShowIfPresent("SelectSprite", selected);
    ShowIfPresent("NoSelectSprite", !selected);
    onSetSelectAction(parentGO, selected);
}

CommonTabContainer::CommonTabContainer(Handle<Node> container, Action<int> onSelect,
                                       Callback<bool(int)> isSelectable)
    : UIView(std::move(container)), onSelect(std::move(onSelect)), isSelectable(std::move(isSelectable)) {
    // Stops at the first gap: with buttons 1, 2 and 4, two are taken.
    while (const Handle<Node> node = parentGO->Find(ButtonName(buttons.Count()))) {
        AddButton(node);
    }
}

void CommonTabContainer::AddButton(Handle<Node> node) {
    const Action<int> select(this, &CommonTabContainer::OnSelectButton);
    buttons.push_back(MakeRef<CommonTabButton>(std::move(node), buttons.Count(), select));
}

void CommonTabContainer::Select(int tab, bool force) {
    // This check is skipped for clicks, so clicking the current tab runs the handler again.
    if (tab != index || force) {
        OnSelectButton(tab);
    }
}

void CommonTabContainer::OnSelectButton(int tab) {
    // A refusal leaves the marks and the index as they were.
    if (isSelectable && !isSelectable(tab)) {
        return;
    }
    Mark(tab);
    // Stored before the call, so a handler that reads the index sees the new tab.
    index = tab;
    onSelect(tab);
}

void CommonTabContainer::Mark(int tab) {
    for (int each = 0; each < buttons.Count(); ++each) {
        buttons[each]->SetSelect(each == tab);
    }
}

void CommonTabContainer::Refresh(int count, const Refresher& refresher) {
    // The first button is the model for clones, so at least one must exist.
    if (buttons.empty()) {
        return;
    }
    // With five buttons and a count of 3, tabs 3 and 4 are hidden; a negative count hides them
    // all.
    for (int tab = std::max(count, 0); tab < buttons.Count(); ++tab) {
        buttons[tab]->SetVisible(false);
    }
    for (int tab = 0; tab < count; ++tab) {
        // Tabs are visited in order, so at most one button is lacking at each step.
        if (tab == buttons.Count()) {
            AddButton(buttons.front()->GetSceneNode()->Clone(parentGO));
            buttons.back()->GetSceneNode()->SetName(ButtonName(tab));
        }
        refresher(tab, buttons[tab]->GetSceneNode());
        buttons[tab]->SetVisible(true);
    }
    // A clone may carry over the first button's selected look, so the marks are set again, without
    // calling onSelect.
    Mark(index);
    for (const Handle<Arranger>& arranger : parentGO->GetAll<Arranger>()) {
        arranger->Reposition();
        arranger->RequestReposition();
    }
}

void CommonTabContainer::Refresh(const Refresher& refresher) {
    RefreshWithTabButton([&](int tab, Ref<CommonTabButton> button) {
        // Skips the spare buttons that an earlier, smaller count has hidden.
        if (button->IsVisible()) {
            refresher(tab, button->GetSceneNode());
        }
    });
}

void CommonTabContainer::RefreshWithTabButton(const Action<int, Ref<CommonTabButton>>& handler) {
    for (int tab = 0; tab < buttons.Count(); ++tab) {
        handler(tab, buttons[tab]);
    }
}

void CommonTabContainer::ScrollTo(Vec3 position, Vec2 clipOffset) {
    // The scroll view is looked for on the parent node; without one, nothing happens.
    if (const Handle<ScrollView> view = parentGO->Get<ScrollView>("..")) {
        view->ScrollTo(position, clipOffset);
    }
}

}  // namespace wm
