/*
 * Passes a click from a tab to its strip, which marks that tab alone and tells the owner which
 * page to show. Building the strip selects nothing, so the first page needs a call to ShowTabInfo.
 */
#include "social/social_tabs.h"

#include "engine/base/format.h"

namespace wm {

SocialTab::SocialTab(Handle<Node> node, int tab, Action<int> onTab, std::string_view clickPath)
    : UIView(std::move(node)), onTabAction(std::move(onTab)) {
    OnClick(clickPath, [this, tab] { onTabAction(tab); });
}

void SocialTab::SetSelected(bool value) {
    ShowIfPresent("NameLabel", value);
    ShowIfPresent("SelectedSprite", value);
    ShowIfPresent("NameNoSelectedLabel", !value);
    ShowIfPresent("NoSelectedSprite", !value);
    ShowIfPresent("UnSelectedSprite", !value);
}

SocialTabStrip::SocialTabStrip(Handle<Node> node, int count, Action<int> onShow, std::string_view pattern,
                               std::string_view clickPath)
    : UIView(std::move(node)), onShow(std::move(onShow)) {
    for (int tab = 1; tab <= count; ++tab) {
        tabs.push_back(MakeRef<SocialTab>(BindNode(Format(pattern, tab)), tab,
                                          Action<int>{this, &SocialTabStrip::ShowTabInfo}, clickPath));
    }
}

void SocialTabStrip::ShowTabInfo(int tab) {
    // Marks are cleared before the range check, so a number without a tab leaves none marked,
    // while the tab type keeps its last value.
    for (const Ref<SocialTab>& each : tabs) {
        each->SetSelected(false);
    }
    if (tab < 1 || tab > tabs.Count()) {
        return;
    }
    // Set before the callback, which can then already read the new tab from GetTabType.
    tabType = tab;
    tabs[tab - 1]->SetSelected(true);
    onShow(tab);
}

Ref<SocialTab> SocialTabStrip::GetTab(int tab) const {
    return tab >= 1 && tab <= tabs.Count() ? tabs[tab - 1] : nullptr;
}

}  // namespace wm
