/*
 * Runs the column of activity tabs: it binds a widget to each tab found in the layout, decides
 * which are visible, keeps one type selected and orders the grid. An activity update goes through
 * `onActivityInfoAction`, which sets visibility, picks a type and passes it to `ShowTabInfo`; a
 * click enters at `ShowTabInfo` directly. From there the `showPage` callback tells the owner which
 * page to show. Three lists with different orders serve creation, default selection and layout.
 * Node names carry the activity type as a number, and both binding and sorting depend on that.
 */
#include "activities/window/activity_tab_container.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "activities/activity_type.h"
#include "activities/info/activity_info_mgr.h"
#include "core/debug_log.h"
#include "engine/base/format.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/layout/grid.h"
#include "protocol/activity/activity.pb.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

using enum eActivityType;

// Used both to build the path of a tab and to read its type back from the name, so the layout's
// node names have to agree with it.
constexpr std::string_view kTabPrefix = "TabButton";

// The tabs, in the order they are made.
const List<eActivityType>& TabTypes() {
    static const List<eActivityType> types{
        eATT_Rank1,        eATT_Rank2,
        eATT_Tolvek,       eATT_DailyOnePay,
        eATT_Level,        eATT_AccumulateLogin,
        eATT_InviteFriend, eATT_AccumulateCharge,
        eATT_DailySixPay,  eATT_DailyOneThreeSix,
        eATT_PayRank,      eATT_DiamondCost,
        eATT_GrowthFund,   eATT_DayPayAccmulate,
        eATYT_OnePay,      eATYT_GiftBag,
        eATYT_MonthCard,   eATYT_Food,
        eATYT_DailySign,
    };
    return types;
}

const List<eActivityType>& AlwaysShowActivityTypes() {
    // These need no open activity record to be shown, though the split between welfare and other
    // tabs still applies to them.
    static const List<eActivityType> types{eATYT_GiftBag, eATYT_MonthCard, eATYT_Food, eATYT_DailySign};
    return types;
}

// Tabs that are never seen, though they may be selected.
constexpr eActivityType kHiddenTabs[] = {eATT_DailyOneThreeSix, eATYT_GiftBag};

// The place of a tab's type in the tab order, -1 for a type outside it; none for a name without a type.
std::optional<int> SortPlace(const Node& tab) {
    const std::string& name = tab.Name();
    // "TabButton12" leaves "12"; a name without the prefix is read whole.
    const std::string_view number =
        std::string_view(name).substr(name.starts_with(kTabPrefix) ? kTabPrefix.size() : 0);
    int type = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), type);
    // `from_chars` stops quietly at the first character that is not a digit, so the end is checked
    // too: "12a" parses as 12 but is refused because the "a" remains.
    if (error != std::errc() || end != number.data() + number.size()) {
        DebugLog::LogError(Format("activity tab {0} has no type", name));
        return std::nullopt;
    }
    return ActivityTabContainer::SortList().IndexOf(static_cast<eActivityType>(type));
}

}  // namespace

// Binds the parts of one tab and forwards its clicks with its type.
ActivityTabWidet::ActivityTabWidet(Handle<Node> node, eActivityType type, Action<eActivityType> onTabAction)
    : UIView(std::move(node)), tabType(type) {
    selectedWidget = BindNode("SelectedContainer");
    unSelectedWidget = BindNode("UnSelectedContainer");
    redSprite = BindNode("RedSprite");
    limitedSprite = BindNode("LimitedSprite");
    // The action is captured by copy, as the parameter is gone once the constructor returns.
    UILogicToolMgr::Instance().SetButtonEvent(parentGO, {}, [this, onTabAction] { onTabAction(tabType); });
    // A tab starts unselected, without its red point and hidden until the container decides
    // otherwise. The limited-time sprite is left as the layout has it.
    SetSelected(false);
    SetRedSprite(false);
    SetVisable(false);
}

void ActivityTabWidet::SetSelected(bool selected) {
    selectedWidget->SetActive(selected);
    unSelectedWidget->SetActive(!selected);
}

void ActivityTabWidet::SetRedSprite(bool shown) {
    redSprite->SetActive(shown);
}

void ActivityTabWidet::SetLimitedTimeSprite(bool shown) {
    limitedSprite->SetActive(shown);
}

void ActivityTabWidet::SetVisable(bool visible) {
    parentGO->SetActive(visible);
}

// The order in which a default tab is looked for. Types missing here, such as `eATYT_MonthCard` or
// `eATT_GrowthFund`, are not picked by default and open only by a click or when the caller names
// them.
const List<eActivityType>& ActivityTypePriority::PriorityList() {
    static const List<eActivityType> types{
        eATT_DailyOneThreeSix, eATT_PayRank,     eATT_Rank1,       eATT_Rank2,        eATT_AccumulateLogin,
        eATT_Tolvek,           eATT_Level,       eATT_DailySixPay, eATT_InviteFriend, eATT_DiamondCost,
        eATT_AccumulateCharge, eATT_DailyOnePay, eATYT_Food,       eATYT_DailySign,
    };
    return types;
}

// The order of the tabs in the grid, where a type's index is its sort place. It holds the same
// types as `TabTypes`; a tab type added there but not here would get place -1 and compare ahead of
// all the listed ones.
const List<eActivityType>& ActivityTabContainer::SortList() {
    static const List<eActivityType> types{
        eATT_DailyOneThreeSix, eATYT_GiftBag,    eATYT_MonthCard,   eATYT_OnePay,
        eATT_DayPayAccmulate,  eATT_DiamondCost, eATT_DailySixPay,  eATT_GrowthFund,
        eATT_AccumulateLogin,  eATT_PayRank,     eATT_Rank1,        eATT_Rank2,
        eATT_Tolvek,           eATT_DailyOnePay, eATT_InviteFriend, eATT_Level,
        eATT_AccumulateCharge, eATYT_Food,       eATYT_DailySign,
    };
    return types;
}

// The parameters share their names with the members and are moved from, yet inside the body the
// plain names mean the parameters. Code added there has to reach the members through `this`.
ActivityTabContainer::ActivityTabContainer(Handle<Node> node, List<eActivityType> welfareTypes,
                                           Action<eActivityType> showPage)
    : UIView(std::move(node)), welfareTypes(std::move(welfareTypes)), showPage(std::move(showPage)) {
    for (const eActivityType type : TabTypes()) {
        const Handle<Node> tab =
            BindNode(Format("TabScrollView/Grid/{0}{1}", kTabPrefix, static_cast<int>(type)));
        // A layout may leave out a tab; its type then has no entry in the dictionary, and the
        // later loops pass over it.
        if (tab) {
            // The click handler holds a pointer to this container, which therefore has to stay in
            // place for as long as its tabs can be clicked.
            chatTabDict.Set(type, MakeRef<ActivityTabWidet>(
                                      tab, type, [this](eActivityType clicked) { ShowTabInfo(clicked); }));
        }
    }
    tabGrid = Bind<Grid>("TabScrollView/Grid");
    // Made here, before the player can scroll, so that the remembered place is the top of the
    // list.
    tabListHome = ListHome(Bind<ScrollView>("TabScrollView"));
    if (tabGrid) {
        // Custom sorting makes the grid ask `TabSort`.
        tabGrid->sorting = Arranger::Sorting::Custom;
        tabGrid->onCustomSort = [this](Handle<Node> first, Handle<Node> second) {
            return TabSort(first, second);
        };
    }
}

Ref<ActivityTabWidet> ActivityTabContainer::GetActivityTabWidet(eActivityType type) const {
    // `Find` gives a pointer into the dictionary or null, so a type without a tab becomes a null
    // `Ref` that callers have to check.
    const Ref<ActivityTabWidet>* tab = chatTabDict.Find(type);
    return tab ? *tab : nullptr;
}

void ActivityTabContainer::RepositionNow() {
    if (tabGrid) {
        tabGrid->RequestReposition();
    }
}

void ActivityTabContainer::ShowTabInfo(eActivityType type) {
    // Choosing the current type again does nothing, so a second click, or an update that keeps the
    // selection, does not open the page anew.
    if (type == eTabType) {
        return;
    }
    // Stored before `showPage` runs, so a call back into this method with the same type ends at
    // the check above.
    eTabType = type;
    // Visits each tab, which clears the old selection without remembering its widget. For
    // `eATT_None` no tab matches, so all are unselected and the owner is still called with that
    // type.
    for (const auto& [tabType, tab] : chatTabDict) {
        tab->SetSelected(tabType == type);
    }
    showPage(type);
}

bool ActivityTabContainer::IsShownIn(eActivityType type, bool isWelfare) const {
    // A container shows either the welfare types or the others. With `isWelfare` true, a type
    // outside `welfareTypes` stops here even if its activity is open.
    if (welfareTypes.Contains(type) != isWelfare) {
        return false;
    }
    if (AlwaysShowActivityTypes().Contains(type)) {
        return true;
    }
    const Ref<MSG::MsgActivityInfo> info =
        ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(type));
    // An activity without a record counts as closed.
    return info && info->isOpen;
}

// Brings the tabs in line with the current activities and settles the selection. The types that
// qualify are gathered first, as the default is chosen from them; the tabs in `kHiddenTabs` are
// switched off last, since the first loop may have switched them on.
void ActivityTabContainer::onActivityInfoAction(eActivityType defaultType, bool isWelfare) {
    List<eActivityType> shown;
    for (const auto& [type, tab] : chatTabDict) {
        const bool visible = IsShownIn(type, isWelfare);
        tab->SetVisable(visible);
        if (visible) {
            // Types from `kHiddenTabs` are gathered as well, so `eATT_DailyOneThreeSix`, the head
            // of the priority list, can be selected although its tab is not seen.
            shown.push_back(type);
        }
    }
    RepositionNow();
    eActivityType selected = defaultType;
    // A type named by the caller is taken as given, without a look at whether its tab is shown.
    if (selected == eATT_None) {
        const List<eActivityType>& priority = ActivityTypePriority::PriorityList();
        // With `eATYT_Food` and `eATT_Level` shown, the search stops at index 6, the level tab,
        // before food at 12. If nothing in the list is shown, the index is -1 and the selection
        // becomes `eATT_None`.
        const int first = priority.FindIndex([&](eActivityType type) { return shown.Contains(type); });
        selected = first >= 0 ? priority[first] : eATT_None;
    }
    ShowTabInfo(selected);
    tabListHome.SpringBack();
    for (const eActivityType hidden : kHiddenTabs) {
        if (const Ref<ActivityTabWidet> tab = GetActivityTabWidet(hidden)) {
            tab->SetVisable(false);
        }
    }
}

// A tab without a type compares equal to every other.
int ActivityTabContainer::TabSort(Handle<Node> first, Handle<Node> second) const {
    // The places come from the node names, not from the widgets, because the grid passes only
    // nodes.
    const std::optional<int> a = SortPlace(*first);
    const std::optional<int> b = SortPlace(*second);
    // A negative result puts the first tab ahead: the month card at place 2 against the level tab
    // at 15 gives -13. The places are small list indexes, so the subtraction cannot overflow.
    return a && b ? *a - *b : 0;
}

}  // namespace wm
