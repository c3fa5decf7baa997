/*
 * Builds a tab per kind from fixed child nodes, hides those with nothing to list and marks the
 * chosen one. The selection isn't stored in the bar itself: Select writes it into the tabs and
 * GetCurrent reads it back from them.
 */
#include "social/fashion/stylish_tab_bar.h"

#include "core/co_delegator.h"
#include "engine/gui/layout/grid.h"

namespace wm {
namespace {

using enum eStylishTypeWidgetType;

struct TabPlace {
    eStylishTypeWidgetType type;
    const char* child;
};

// The child names must match the nodes under the tab grid. eSTWT_None has no tab, so selecting it
// clears every mark.
constexpr TabPlace kTabs[] = {
    {eSTWT_Hat, "1HatWidget"},
    {eSTWT_Body, "2BodyWidget"},
    {eSTWT_Trousers, "3ShortsWidget"},
    {eSTWT_Bag, "4BagWidget"},
    {eSTWT_Shoe, "5ShoeWidget"},
    {eSTWT_Socks, "6SocksWidget"},
    {eSTWT_Accessory, "7AccessoryWidget"},
};
constexpr char kTabGrid[] = "StylishContainer/StylishTypeScrollView/Grid";

}  // namespace

StylishTabBar::StylishTabBar(Handle<Node> windowRoot, StylishTypeWidget::ClickAction onClick)
    : UIView(std::move(windowRoot)) {
    for (const TabPlace& place : kTabs) {
        typeWidgetDict.Set(place.type,
                           MakeRef<StylishTypeWidget>(BindNode(std::string(kTabGrid) + "/" + place.child),
                                                      place.type, onClick));
    }
    typeGrid = Bind<Grid>(kTabGrid);
}

void StylishTabBar::Arrange(const std::function<bool(eStylishTypeWidgetType)>& hasRows) {
    const Handle<Node> gridNode = typeGrid->GetNode();
    for (const Ref<StylishTypeWidget>& tab : typeWidgetDict.Values()) {
        const bool listed = hasRows(tab->GetType());
        tab->SetVisible(listed);
        // The grid's parent holds the tabs taken out, which keeps them in the window for a later
        // Arrange to bring back.
        tab->SetParent(listed ? gridNode : gridNode->Parent());
    }
    // Has to follow the loop, which may just have shown this tab.
    typeWidgetDict.Get(eSTWT_Accessory)->SetVisible(false);
    CoDelegator::DelayFrameAction({this, [this] { typeGrid->RequestReposition(); }});
}

void StylishTabBar::Select(eStylishTypeWidgetType type) {
    for (const Ref<StylishTypeWidget>& tab : typeWidgetDict.Values()) {
        tab->SetSelected(tab->GetType() == type);
    }
}

eStylishTypeWidgetType StylishTabBar::GetCurrent() const {
    for (const Ref<StylishTypeWidget>& tab : typeWidgetDict.Values()) {
        if (tab->IsSelected()) {
            return tab->GetType();
        }
    }
    // Reached before the first Select, since tabs start out unselected.
    return eSTWT_Hat;
}

}  // namespace wm
