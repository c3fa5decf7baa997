#pragma once

#include "activities/window/activity_page.h"
#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "ui/framework/ui_view.h"

namespace wm {

enum class eActivityType : int;
class Grid;
class ScrollView;

/// One tab of the activity window's strip.
class ActivityTabWidet : public UIView {
public:
    ActivityTabWidet(Handle<Node> node, eActivityType type, Action<eActivityType> onTabAction);

    void SetSelected(bool selected);
    void SetRedSprite(bool shown);
    void SetLimitedTimeSprite(bool shown);
    void SetVisable(bool visible);
    eActivityType GetTabType() const { return tabType; }

private:
    eActivityType tabType;
    Handle<Node> selectedWidget;
    Handle<Node> unSelectedWidget;
    Handle<Node> redSprite;
    Handle<Node> limitedSprite;
};

/// The order in which a window opened on no tab in particular chooses one.
struct ActivityTypePriority {
    static const List<eActivityType>& PriorityList();
};

/// Which tabs the running activities give, in which order, and which one is selected.
class ActivityTabContainer : public UIView {
public:
    /// `showPage` shows the page of a type, and does nothing for a type that has none.
    ActivityTabContainer(Handle<Node> node, List<eActivityType> welfareTypes, Action<eActivityType> showPage);

    eActivityType GetChatTabType() const { return eTabType; }

    /// Empty for a type that has no tab.
    Ref<ActivityTabWidet> GetActivityTabWidet(eActivityType type) const;

    void RepositionNow();

    /// Selects the tab and shows its page; nothing when it is the current tab already.
    void ShowTabInfo(eActivityType type);

    /// Shows the tabs of the running activities of one use, and selects `defaultType` or the first by
    /// priority.
    void onActivityInfoAction(eActivityType defaultType, bool isWelfare);

    /// Negative when the first tab comes before the second.
    int TabSort(Handle<Node> first, Handle<Node> second) const;

    static const List<eActivityType>& SortList();

private:
    bool IsShownIn(eActivityType type, bool isWelfare) const;

    OrderedMap<eActivityType, Ref<ActivityTabWidet>> chatTabDict;
    eActivityType eTabType{};
    Handle<Grid> tabGrid;
    ListHome tabListHome;
    List<eActivityType> welfareTypes;
    Action<eActivityType> showPage;
};

}  // namespace wm
