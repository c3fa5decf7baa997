#pragma once

#include "ui/framework/ui_view.h"

namespace wm {

/// One tab. Its children "SelectSprite", "NoSelectSprite" and "Redpoint" may each be missing.
class CommonTabButton : public UIView {
public:
    CommonTabButton(Handle<Node> node, int index, Action<int> onSelect,
                    Action<Handle<Node>, bool> onSetSelectAction = nullptr);

    void SetSelect(bool selected);
    void SetRedpoint(bool shown) { ShowIfPresent("Redpoint", shown); }
    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO && parentGO->ActiveInHierarchy(); }

private:
    Action<Handle<Node>, bool> onSetSelectAction;
};

/// A strip of tabs counted from 0: the container's children "TabButton1", "TabButton2" and so on. None is
/// selected at first.
class CommonTabContainer : public UIView {
public:
    using Refresher = Action<int, Handle<Node>>;

    CommonTabContainer(Handle<Node> container, Action<int> onSelect,
                       Callback<bool(int)> isSelectable = nullptr);

    /// As a click, but nothing for the selected tab unless forced.
    void Select(int tab, bool force = false);
    void OnSelectButton(int tab);

    /// Changes no mark and calls nobody.
    void SetIndex(int tab) { index = tab; }
    int GetIndex() const { return index; }

    /// Shows exactly that many tabs, cloning the first for any that are missing.
    void Refresh(int count, const Refresher& refresher);

    /// Only the tabs that are shown.
    void Refresh(const Refresher& refresher);
    void RefreshWithTabButton(const Action<int, Ref<CommonTabButton>>& handler);

    /// Empty when there is no such tab.
    Ref<CommonTabButton> GetTabButton(int tab) const {
        return buttons.HasIndex(tab) ? buttons[tab] : nullptr;
    }

    void ScrollTo(Vec3 position, Vec2 clipOffset);

private:
    void AddButton(Handle<Node> node);
    void Mark(int tab);

    List<Ref<CommonTabButton>> buttons;
    Action<int> onSelect;
    Callback<bool(int)> isSelectable;
    int index = -1;
};

}  // namespace wm
