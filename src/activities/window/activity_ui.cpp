/*
 * Serves two uses, welfare and activity, with a single window whose current use is kept in
 * isWelfare. The public openers go through OpenAs, which stores the use and the wanted type for
 * the opening hooks to read. Once open, the window hands both to the tab container, which selects
 * a tab and calls back into ShowActivityModule to bring up the page. Manager events hooked between
 * Init and Release lead to updateRedSprite, which asks the pages again and passes the result to
 * the tabs and the HUD.
 */
#include "activities/window/activity_ui.h"

#include "activities/activity_type.h"
#include "activities/charge/charge_reward_mgr.h"
#include "activities/charge/month_card_mgr.h"
#include "activities/events/pay/daily_pay_reward_mgr.h"
#include "activities/events/pay/day_pay_accumulate_mgr.h"
#include "activities/events/pay/diamond_cost_reward_mgr.h"
#include "activities/events/pay/one_pay_mgr.h"
#include "activities/events/rank_reward_mgr.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/welfare/accumulate_login_mgr.h"
#include "activities/welfare/daily_sign_mgr.h"
#include "activities/welfare/growth_fund_mgr.h"
#include "activities/welfare/invite_reward_mgr.h"
#include "activities/welfare/level_reward_mgr.h"
#include "activities/window/activity_tab_container.h"
#include "assets/local_asset_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "engine/scene/prefab.h"
#include "items/stamina/power_mgr.h"
#include "ui/hud/icons/hud_icon.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "ui/hud/icons/main_top_icon_container.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"

namespace wm {

using enum eActivityType;

WM_WINDOW(ActivityUI);

// This list alone decides the use of a type: whatever is not in it counts as activity, for
// opening, for the tabs and for the red marks alike.
const List<eActivityType>& ActivityUI::WelfareTypes() {
    static const List<eActivityType> types{eATT_Rank1,        eATT_Rank2, eATT_AccumulateLogin, eATT_Level,
                                           eATT_InviteFriend, eATYT_Food, eATYT_DailySign};
    return types;
}

// The type picks the use: eATYT_DailySign is in the welfare list and opens the welfare window,
// while eATYT_MonthCard is not and opens the activity window.
void ActivityUI::ShowUIByTabType(eActivityType type) {
    OpenAs(WelfareTypes().Contains(type), type);
}

void ActivityUI::ShowByActivity() {
    OpenAs(false, eATYT_MonthCard);
}

void ActivityUI::ShowByWelfare() {
    // OnPreClose resets eTabType to eATT_None, so a closed window opens here with no tab asked for
    // and the container chooses by priority.
    OpenAs(true, eTabType);
}

void ActivityUI::OpenAs(bool welfare, eActivityType type) {
    // Both fields are set before the window is shown, because OnPreOpen picks the title by
    // isWelfare and OnAfterOpen passes eTabType on to the tabs.
    isWelfare = welfare;
    eTabType = type;
    SetVisible(true);
}

Ref<IActivityUIModule> ActivityUI::GetActivityModule(eActivityType type) const {
    return pages.Find([&](const Ref<IActivityUIModule>& page) { return page->ActivityType() == type; });
}

void ActivityUI::ShowActivityModule(eActivityType type) {
    // Looked up before anything is hidden, so that a type without a page leaves the present page
    // on screen instead of an empty window.
    const Ref<IActivityUIModule> shown = GetActivityModule(type);
    if (!shown) {
        return;
    }
    for (const Ref<IActivityUIModule>& page : pages) {
        page->SetVisible(false);
    }
    shown->SetVisible(true);
}

bool ActivityUI::IsHaveRedPoint(bool welfare) const {
    return pages.Any([&](const Ref<IActivityUIModule>& page) {
        // Comparing with the flag lets one test serve both uses: with welfare false it keeps the
        // pages whose type is not in the list.
        return WelfareTypes().Contains(page->ActivityType()) == welfare && page->IsHaveRedPoint();
    });
}

void ActivityUI::updateRedSprite() {
    // The events can arrive before the layout is loaded, when there are neither pages nor a tab
    // container to work with.
    if (!CheckLoadResource()) {
        return;
    }
    bool welfare = false;
    bool activity = false;
    for (const Ref<IActivityUIModule>& page : pages) {
        const bool red = page->IsHaveRedPoint();
        // A page whose type has no tab at present still counts towards the HUD icon below.
        if (const Ref<ActivityTabWidet> tab = tabContainer->GetActivityTabWidet(page->ActivityType())) {
            tab->SetRedSprite(red);
        }
        (WelfareTypes().Contains(page->ActivityType()) ? welfare : activity) |= red;
    }
    MainIconUI& hud = MainIconUI::Instance();
    hud.GetTopIconItem(eMainTopIconItemType::eMTIIT_Activity)->SetRedPoint(activity);
    hud.GetTopIconItem(eMainTopIconItemType::eMTIIT_Welfare)->SetRedPoint(welfare);
}

// The red marks follow these events whether the window is open or not.
List<Event<>*> ActivityUI::RedMarkEvents() {
    // Init and Release both walk this list, so an event added here is both hooked and unhooked.
    return {&AccumulateLoginMgr::Instance().OnInfoUpdateAction,
            &DailySignMgr::Instance().OnInfoUpdateAction,
            &LevelRewardMgr::Instance().OnInfoUpdateAction,
            &ChargeRewardMgr::Instance().OnInfoUpdateAction,
            &InviteRewardMgr::Instance().OnInfoUpdateAction,
            &RankRewardMgr::Instance().OnBaseInfoAction,
            &DailyPayRewardMgr::Instance().OnInfoUpdateAction,
            &DiamondCostRewardMgr::Instance().OnInfoUpdateAction,
            &OnePayMgr::Instance().OnInfoUpdateAction,
            &DayPayAccumulateMgr::Instance().OnInfoUpdateAction,
            &MonthCardMgr::Instance().OnMonthCardInfoAction,
            &PowerMgr::Instance().OnPowerTimeFreshAction,
            &PowerMgr::Instance().OnPowerInfoSyncAction};
}

List<Event<std::uint32_t>*> ActivityUI::RedMarkClaimEvents() {
    return {&InviteRewardMgr::Instance().OnGetRewardAction, &RankRewardMgr::Instance().OnGetCatchRwdAction,
            &RankRewardMgr::Instance().OnArenaRwdAction, &GrowthFundMgr::Instance().OnGetRwdAction};
}

void ActivityUI::Init() {
    BaseUI::Init();
    ActivityInfoMgr::Instance().OnActivityInfoAction.Add(this, &ActivityUI::onActivityInfoAction);
    for (Event<>* event : RedMarkEvents()) {
        event->Add(this, &ActivityUI::updateRedSprite);
    }
    for (Event<std::uint32_t>* event : RedMarkClaimEvents()) {
        // These events carry a number that the marks don't need, so a lambda drops it; RemoveAll
        // in Release finds the handler by its owner.
        event->Add(this, [this](std::uint32_t) { updateRedSprite(); });
    }
}

void ActivityUI::Release() {
    ActivityInfoMgr::Instance().OnActivityInfoAction.RemoveAll(this);
    for (Event<>* event : RedMarkEvents()) {
        event->RemoveAll(this);
    }
    for (Event<std::uint32_t>* event : RedMarkClaimEvents()) {
        event->RemoveAll(this);
    }
    BaseUI::Release();
}

void ActivityUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this, eCurrencyUIType::eCUIT_Normal);
    titleLabel = Bind<Label>("BackContainer/BackButton/TitleLabel");
    tabContainer =
        MakeRef<ActivityTabContainer>(BindNode("TabContainer"), WelfareTypes(),
                                      Action<eActivityType>(this, &ActivityUI::ShowActivityModule));
    BuildPages();
}

void ActivityUI::BuildPages() {
    // Emptied first, so that building again does not leave two pages for one type.
    pages.clear();
    const Handle<Node> container = BindNode("ActivityContainer");
    for (const ActivityPageEntry& entry : ActivityPages()) {
        const Ref<Prefab> layout = LocalAssetMgr::Instance().LoadUISharedTemplate(entry.container);
        // A page without a layout is left out, and its type then behaves as one that has no page.
        if (!layout) {
            continue;
        }
        const Handle<Node> node = layout->Instantiate(container);
        node->SetName(std::string(entry.container));
        pages.push_back(entry.create(node));
    }
}

void ActivityUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    titleLabel->SetText(MsgCfgTool::GetMsgByMsgId(isWelfare ? "ActivityUI_0" : "ActivityUI_1"));
    UIContextMgr::Instance().Push(this, [this] { OpenAs(isWelfare, eTabType); });
}

void ActivityUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
    // Tabs are not touched while the window is closed, so they are brought up to date on opening.
    onActivityInfoAction();
}

void ActivityUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    // The shown page and the current tab stay: reopening on that tab changes nothing.
    eTabType = eATT_None;
}

void ActivityUI::onActivityInfoAction() {
    if (IsVisible()) {
        tabContainer->onActivityInfoAction(eTabType, isWelfare);
    }
    updateRedSprite();
}

}  // namespace wm
