/*
 * Draws one shop page, which lists the bundles of one reward type in reusable cells. Each cell
 * combines its entry with the exchange count from FestivalPayMgr and the points balance from
 * CurrencyMgr to choose between going to charge, exchanging and used up. A cell writes its sort
 * key into its node's name and the grid orders cells by those names, so all cells must be
 * refreshed before the grid is repositioned. An exchange passes from the button through a
 * confirmation box to a request, and the reply returns as an event that redraws the page. The page
 * listens to events only between OnPreOpen and OnPreClose.
 */
#include "activities/events/festival/activity_festival_page.h"

#include "activities/activity_type.h"
#include "activities/events/pay/festival_pay_mgr.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "activities/vip/vip_tools.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/festival_pay.pb.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// The layout has this many icon slots per bundle; rewards past the fourth are not drawn.
constexpr int kRewardIcons = 4;
// The sort key is this bonus if affordable, less the penalty if used up, less the reward id, and
// larger keys come first. Affordable id 3 gives 99997, unaffordable id 5 gives -5, and affordable
// but used up id 2 gives -900002, so they appear in that order. The groups stay apart while ids
// are below 100000; within a group the lower id leads.
constexpr std::int64_t kAffordableBonus = 100000;
constexpr std::int64_t kExhaustedPenalty = 1000000;

double FestivalPoints() {
    return static_cast<double>(
        CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_FestivalPointRMB));
}

std::uint32_t HadGet(const MSG::MsgActivityRewardItem& entry) {
    const auto state = FestivalPayMgr::Instance().GetRwdFestivalPayInfoItem(entry.atyRwdType, entry.atyRwdId);
    // A bundle without a record counts as never exchanged.
    return state ? state->hadGetNumber : 0;
}

// Used up only at the limit exactly; a count past it is the server's to refuse.
bool IsExhausted(const MSG::MsgActivityRewardItem& entry) {
    // The limit is held as a float. Whole counts up to 16777216 convert exactly, so equality is
    // reliable for them: 5 of 5 is used up, 4 of 5 is not.
    return static_cast<float>(HadGet(entry)) == entry.condition2;
}

bool IsAffordable(const MSG::MsgActivityRewardItem& entry) {
    // A price equal to the balance is affordable. The comparison is in double, as single precision
    // would turn a balance of 16777217 into 16777216.
    return static_cast<double>(entry.condition1) <= FestivalPoints();
}

int CompareByKey(Handle<Node> first, Handle<Node> second) {
    // Reads back the key that the cell's Refresh wrote as the name. A name that is no number
    // counts as 0. Returning -1 for the larger key puts it first.
    const auto a = TryParse<std::int64_t>(first->Name()).value_or(0);
    const auto b = TryParse<std::int64_t>(second->Name()).value_or(0);
    return a == b ? 0 : (a > b ? -1 : 1);
}

}  // namespace

ActivityFestivalItemWidget::ActivityFestivalItemWidget(Handle<Node> node) : UIView(std::move(node)) {
    for (int place = 1; place <= kRewardIcons; ++place) {
        // The layout numbers its slots from 1, while the list counts from 0.
        rewardItemList.push_back(
            MakeRef<RewardItemWidget>(BindNode(Format("RwdItemContainer/RwdItemButton{0}", place))));
    }
    payItem = MakeRef<RewardItemWidget>(BindNode("PayItem"));
    goButton = BindNode("ButtonContainer/GoButton");
    getButton = BindNode("ButtonContainer/GetButton");
    getRwdObj = BindNode("ButtonContainer/GetRwdSprite");
    getTimesLabel = Bind<Label>("ButtonContainer/GetTimes");
    OnClick("ButtonContainer/GoButton", [] { VipBuyUITool::ShowCharge(); });
    OnClick("ButtonContainer/GetButton", {this, &ActivityFestivalItemWidget::OnGet});
}

void ActivityFestivalItemWidget::Refresh(const Ref<MSG::MsgActivityRewardItem>& entry) {
    // Kept because the button and the confirmation box act later and need to know which bundle the
    // cell shows.
    shownEntry = entry;
    payItem->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_FestivalPointRMB, 0,
                                                Truncate<std::uint32_t>(entry->condition1)));
    const RewardList rewards = ActivityTool::GetAtyRwdThingList(entry);
    for (int place = 0; place < rewardItemList.Count(); ++place) {
        // Cells are reused, so slots beyond this bundle's rewards have to be hidden again.
        rewardItemList[place]->SetVisible(rewards.HasIndex(place));
        if (rewards.HasIndex(place)) {
            rewardItemList[place]->ShowRewardItem(rewards[place]);
        }
    }
    const bool isAffordable = IsAffordable(*entry);
    const bool isExhausted = IsExhausted(*entry);
    const std::int64_t key = (isAffordable ? kAffordableBonus : 0) - (isExhausted ? kExhaustedPenalty : 0) -
                             static_cast<std::int64_t>(entry->atyRwdId);
    // The key is written anew on each refresh, since a change in points or an exchange can move
    // the bundle to another group.
    parentGO->SetName(std::to_string(key));
    const std::uint32_t max = Truncate<std::uint32_t>(entry->condition2);
    const std::uint32_t had = HadGet(*entry);
    // Both numbers are unsigned, so the limit is tested before subtracting: 6 of 5 would otherwise
    // wrap round to 4294967295. With 2 of 5 taken, the label shows "3/5".
    getTimesLabel->SetText(had >= max ? Format("[000000ff][EE4545ff]{0}[-]/{1}[-]", 0, max)
                                      : Format("[000000FF]{0}/{1}[-]", max - had, max));
    // Exactly one of the three nodes is on. Used up wins over the price, and only a bundle that is
    // not used up is split by whether the points suffice.
    goButton->SetActive(!isExhausted && !isAffordable);
    getButton->SetActive(isAffordable && !isExhausted);
    getRwdObj->SetActive(isExhausted);
    getTimesLabel->GetNode()->SetActive(!isExhausted);
    // Brings back a cell that the page had switched off when it had fewer entries.
    SetEnable(true);
}

void ActivityFestivalItemWidget::OnGet() {
    if (shownEntry) {
        // Nothing is sent yet: the request goes out from Exchange, which is handed to the box as
        // its action.
        MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                              MsgCfgTool::GetMsgByMsgId("ActivityUI_Festival_Confirm"),
                                              {this, &ActivityFestivalItemWidget::Exchange});
    }
}

void ActivityFestivalItemWidget::Exchange() {
    if (shownEntry) {
        FestivalPayMgr::Instance().GetRwdReq(shownEntry->atyRwdType, shownEntry->atyRwdId);
    }
}

ActivityFestivalUIModule::ActivityFestivalUIModule(Handle<Node> node, eActivityType type,
                                                   std::uint32_t rwdType)
    : IActivityUIModule(std::move(node), type), index(rwdType) {
    itemTemplate = BindNode("ItemContainer/ScrollView/Item");
    itemTemplate->SetActive(false);
    grid = Bind<Grid>("ItemContainer/ScrollView/Grid");
    // The grid has to sort through the callback below, because the order lies in the keys that the
    // cells write into their names.
    grid->sorting = Arranger::Sorting::Custom;
    grid->onCustomSort = &CompareByKey;
}

bool ActivityFestivalUIModule::IsHaveRedPoint() const {
    // Works from the managers' data and not from the cells, so the answer holds for a page that
    // has not been opened. It uses the same two tests that switch on a cell's get button.
    return ActivityInfoMgr::Instance()
        .GetMsgAtyRwdItemList(static_cast<std::uint32_t>(ActivityType()), index)
        .Any([](const Ref<MSG::MsgActivityRewardItem>& entry) {
            return IsAffordable(*entry) && !IsExhausted(*entry);
        });
}

void ActivityFestivalUIModule::Refresh() {
    IActivityUIModule::Refresh();
    const auto entries =
        ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(static_cast<std::uint32_t>(ActivityType()), index);
    for (int place = 0; place < entries.Count(); ++place) {
        // Cells are cloned only when the entries outnumber them: with 3 cells, 5 entries add two.
        if (place == itemList.Count()) {
            itemList.push_back(MakeRef<ActivityFestivalItemWidget>(itemTemplate->Clone(grid->GetNode())));
        }
        itemList[place]->Refresh(entries[place]);
    }
    for (int surplus = entries.Count(); surplus < itemList.Count(); ++surplus) {
        // Surplus cells are switched off and kept for a later refresh: 2 entries after 5 leave the
        // last three cells hidden.
        itemList[surplus]->SetEnable(false);
    }
    // Must follow the loop, as sorting reads the names just written.
    grid->Reposition();
}

void ActivityFestivalUIModule::OnPreOpen() {
    IActivityUIModule::OnPreOpen();
    FestivalPayMgr& mgr = FestivalPayMgr::Instance();
    mgr.OnGetRwdResAction.Add(this, &ActivityFestivalUIModule::OnGetRwdResAction);
    mgr.OnInfoUpdateAction.Add(this, &ActivityFestivalUIModule::Refresh);
    ItemMgr::Instance().OnItemSyncAction.Add(this, &ActivityFestivalUIModule::OnItemSync);
    // Catches up with changes that came while the page was closed and not listening.
    Refresh();
}

void ActivityFestivalUIModule::OnPreClose() {
    IActivityUIModule::OnPreClose();
    // Mirrors OnPreOpen. A subscription left behind would be added a second time on the next
    // opening.
    FestivalPayMgr::Instance().OnGetRwdResAction.RemoveAll(this);
    FestivalPayMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
    ItemMgr::Instance().OnItemSyncAction.RemoveAll(this);
}

// The points alone do not redraw the page: the next push or exchange reply does.
void ActivityFestivalUIModule::OnItemSync() {}

void ActivityFestivalUIModule::OnGetRwdResAction(Ref<MSG::MsgFestivalPayGetRwdRes> reply) {
    RewardFlyUI::Instance().ShowAtyRewardUI(ActivityType(), reply->rwdType, reply->rwdId, true);
    // Recomputes the buttons and sort keys, so that a bundle whose count has reached its limit
    // moves behind the others.
    Refresh();
}

}  // namespace wm
