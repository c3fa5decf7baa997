#pragma once

#include "ui/framework/ui_view.h"

namespace wm {

/// One tab, with the children "SelectedSprite" and "NoSelectedSprite".
class UITabWidget : public UIView {
public:
    UITabWidget(Handle<Node> node, int tabIndex, Action<int> onTabAction);

    void SetSelected(bool selected);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    Handle<Node> selectedSprite;
    Handle<Node> noSelectedSprite;
};

/// A fixed strip of tabs counted from 1: "Tab1Button", "Tab2Button" and so on, under `path`. None is marked
/// at first.
class UITabContainer : public UIView {
public:
    UITabContainer(Handle<Node> container, Action<int> onTabAction, int tabCount, std::string_view path = {});

    /// Calls the handler for the current tab too. Ignores a number that no tab has.
    void SelectTab(int number);
    int GetCurTabIndex() const { return tabIndex; }
    void SetTabVisible(int number, bool visible);
    void SetClickCheckFunc(Callback<bool(int)> check) { clickCheckFunc = std::move(check); }

private:
    List<Ref<UITabWidget>> tabs;
    Action<int> onTabAction;
    Callback<bool(int)> clickCheckFunc;
    int tabIndex = 1;
};

}  // namespace wm
