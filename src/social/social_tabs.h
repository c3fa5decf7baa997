#pragma once

#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "ui/framework/ui_view.h"

namespace wm {

/// One tab of the social windows. Its parts "NameLabel", "NameNoSelectedLabel", "SelectedSprite",
/// "NoSelectedSprite" (or "UnSelectedSprite") and "RedSprite" may each be missing.
class SocialTab : public UIView {
public:
    /// A click on the button at `clickPath` (the tab itself when empty) calls `onTab` with the tab's number.
    SocialTab(Handle<Node> node, int tab, Action<int> onTab, std::string_view clickPath = {});

    void SetSelected(bool selected);
    void SetRedSprite(bool shown) { ShowIfPresent("RedSprite", shown); }

private:
    Action<int> onTabAction;
};

/// Tabs counted from 1, on the children named by `pattern` filled with the number.
class SocialTabStrip : public UIView {
public:
    SocialTabStrip(Handle<Node> node, int count, Action<int> onShow,
                   std::string_view pattern = "TabButton{0}", std::string_view clickPath = {});

    /// Marks the tab and shows its page, even when it is marked already; a number without a tab marks none.
    void ShowTabInfo(int tab);
    int GetTabType() const { return tabType; }
    Ref<SocialTab> GetTab(int tab) const;

private:
    List<Ref<SocialTab>> tabs;
    Action<int> onShow;
    int tabType = 1;
};

}  // namespace wm
