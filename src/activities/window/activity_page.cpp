/*
 * Holds the list of activity pages and the behaviour that the pages share. Pages add themselves to
 * the list, kept in slot order, from static initialisers. Each page then binds its time label and
 * description button when constructed, and after that is shown, hidden and refreshed through the
 * base class. The activity's times and description come from `ActivityInfoMgr`.
 */
#include "activities/window/activity_page.h"

#include "activities/activity_type.h"
#include "activities/info/activity_desc_ui.h"
#include "activities/info/activity_info_mgr.h"
#include "config/common_rule_config.h"
#include "config/msg_cfg_tool.h"
#include "core/date_time.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "protocol/activity/activity.pb.h"
#include "ui/boxes/small_rule_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr float kSpringStrength = 50;

List<ActivityPageEntry>& Pages() {
    // Built on first use, so a page registering from another source file's static initialiser
    // finds the list ready, in whatever order those files are initialised.
    static List<ActivityPageEntry> pages;
    return pages;
}

}  // namespace

const List<ActivityPageEntry>& ActivityPages() {
    return Pages();
}

bool RegisterActivityPage(const ActivityPageEntry& entry) {
    List<ActivityPageEntry>& pages = Pages();
    pages.push_back(entry);
    // Sorted on each insertion because the registration order across source files is not fixed:
    // slots 3, 1, 2 arriving in turn still end up as 1, 2, 3.
    pages.Sort([](const ActivityPageEntry& a, const ActivityPageEntry& b) { return a.slot < b.slot; });
    // The value exists so that `WM_ACTIVITY_PAGE` can make this call as the initialiser of a
    // constant.
    return true;
}

ListHome::ListHome(Handle<ScrollView> view) : scrollView(std::move(view)) {
    if (scrollView) {
        // Read once, here, so the object has to be made while the view is still in its starting
        // place; made later, it would spring back to wherever the view was then.
        home = scrollView->GetNode()->LocalPosition();
    }
}

void ListHome::SpringBack() const {
    if (scrollView) {
        scrollView->SpringTo(home, kSpringStrength);
    }
}

IActivityUIModule::IActivityUIModule(Handle<Node> node, eActivityType type)
    : UIView(std::move(node)), activityType(type) {
    // A page whose root was not found takes the type `eATT_None` and binds nothing.
    if (!parentGO) {
        activityType = eActivityType::eATT_None;
        return;
    }
    parentGO->SetActive(false);
    activityTimeLabel = Bind<Label>("AtyTimeContainer/AtyTimeLabel");
    UILogicToolMgr::Instance().SetButtonEvent(parentGO, "AtyDescContainer/AtyDescButton",
                                              {this, &IActivityUIModule::OnDescClick});
}

void IActivityUIModule::SetVisible(bool visible) {
    // The hook runs before the root is switched, so a page can redraw before it is seen, and
    // `IsVisible` still gives the old state inside either hook.
    if (visible) {
        OnPreOpen();
    } else {
        OnPreClose();
    }
    parentGO->SetActive(visible);
}

bool IActivityUIModule::IsVisible() const {
    return parentGO && parentGO->ActiveSelf();
}

void IActivityUIModule::Refresh() {
    const Ref<MSG::MsgActivityInfo> info =
        ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(activityType));
    // Without a record for the activity, or without a label in the layout, the text stays as it
    // was.
    if (!info || !activityTimeLabel) {
        return;
    }
    // The end has two blanks before its time, as the game always wrote it.
    const std::string start = DateTime::FromUnixSeconds(info->startTimestamp).ToString("yyyy/MM/dd HH:mm");
    const std::string end = DateTime::FromUnixSeconds(info->endTimestamp).ToString("yyyy/MM/dd  HH:mm");
    activityTimeLabel->SetText(MsgCfgTool::GetMsgCfgFormat("IActivityUIModule_0", start, end));
}

void IActivityUIModule::OnDescClick() {
    // The growth fund's rules come from the rule box by their own type, so no request is made for
    // them.
    if (activityType == eActivityType::eATT_GrowthFund) {
        SmallRuleUI::Instance().ShowUI(eRuleUIType::GrowthFund);
        return;
    }
    // The callback captures nothing, so a late answer does not depend on this page still existing.
    ActivityInfoMgr::Instance().ActivityDetailInfoReq(
        activityType, [](const std::string& text) { ActivityDescUI::Instance().Show(text); });
}

}  // namespace wm
