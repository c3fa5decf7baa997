/*
 * Serves two payment activities with one page: rewards for single payments of a given price, and a
 * festival variant that gives points. The type passed to the constructor goes on to every row and
 * decides which manager is asked, which conditions are read and where a claim is sent. Refresh
 * feeds the entries to reused rows, and each row names itself with a sort key that the grid's
 * comparison reads back. Both managers are listened to while the page is open, and the reward
 * handlers ignore replies meant for the other type.
 */
#include "activities/events/pages/activity_one_pay_page.h"

#include "activities/activity_type.h"
#include "activities/charge/charge_config.h"
#include "activities/events/pay/festival_pay_mgr.h"
#include "activities/events/pay/one_pay_mgr.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "activities/vip/vip_tools.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/festival_pay.pb.h"
#include "protocol/activity/pay_reward.pb.h"

namespace wm {
namespace {

using enum eActivityType;

constexpr std::uint32_t kPayGroup = 0;
constexpr int kClaimableBonus = 100000;
constexpr int kDonePenalty = 10000;

List<Ref<MSG::MsgActivityRewardItem>> EntriesOf(eActivityType type) {
    return ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(static_cast<std::uint32_t>(type), kPayGroup);
}

std::uint32_t DiamondsOf(const MSG::MsgActivityRewardItem& entry) {
    // condition1 is a price, which the charge table turns into the diamonds that the title and the
    // sort key use.
    return ChargeConfigMgr::Instance().GetDiamondByPrice(entry.condition1);
}

// Higher keys first; a name that is no number sorts last.
int CompareByKey(Handle<Node> first, Handle<Node> second) {
    // Row names are the keys written by ShowClaims, negative ones included. With the names 99940
    // and -60 the first is larger, so the result is -1 and it is placed ahead.
    const int a = TryParse<int>(first->Name()).value_or(0);
    const int b = TryParse<int>(second->Name()).value_or(0);
    return a == b ? 0 : (a > b ? -1 : 1);
}

}  // namespace

// The festival window makes its own pay page, of type 29.
[[maybe_unused]] const bool kOnePayIsActivityPage = RegisterActivityPage(
    {8, eATYT_OnePay, "OnePayContainer", [](Handle<Node> node) -> Ref<IActivityUIModule> {
         return MakeRef<ActivityOnePayUIModule>(std::move(node), eATYT_OnePay);
     }});

ActivityOnePayItemWidget::ActivityOnePayItemWidget(Handle<Node> node, eActivityType type)
    : UIView(std::move(node)), activityType(type) {
    onepayTargetLabel = Bind<Label>("TitleLabel/ValueLabel");
    getTimesLabel = Bind<Label>("ButtonContainer/GetTimes");
    goButton = BindNode("ButtonContainer/GoButton");
    getButton = BindNode("ButtonContainer/GetButton");
    getRwdObj = BindNode("ButtonContainer/GetRwdSprite");
    iconTemplate = BindNode("RwdItemContainer/ScrollView/RwdItemButton");
    iconTemplate->SetActive(false);
    itemGrid = Bind<Grid>("RwdItemContainer/ScrollView/Grid");
    OnClick("ButtonContainer/GoButton", [] { VipBuyUITool::ShowCharge(); });
    // The button stays up after a claim: the server refuses one that is not due.
    OnClick("ButtonContainer/GetButton", {this, &ActivityOnePayItemWidget::OnGet});
}

int ActivityOnePayItemWidget::SortKey(bool canClaim, bool isDone, std::uint32_t diamonds) {
    // For 60 diamonds the key is 99940 when claimable, -60 while open and -10060 when done, so the
    // rows fall into that order. Within a group the smaller amount has the higher key and comes
    // first. Open and done rows stay apart as long as their amounts differ by less than 10000.
    return (canClaim ? kClaimableBonus : 0) - (isDone ? kDonePenalty : 0) - static_cast<int>(diamonds);
}

std::string ActivityOnePayItemWidget::ClaimsText(std::uint32_t left, std::uint32_t max) const {
    // One pay takes its wording from the message table; the festival text is built here, with the
    // count in another colour once none is left.
    if (activityType == eATYT_OnePay) {
        return MsgCfgTool::GetMsgCfgFormat(
            left == 0 ? "ActivityOnePayItemWidget_2" : "ActivityOnePayItemWidget_3", left, max);
    }
    return Format(left == 0 ? "[000000ff][EE4545ff]{0}[-]/{1}[-]" : "[000000FF]{0}/{1}[-]", left, max);
}

void ActivityOnePayItemWidget::Refresh(const Ref<MSG::MsgActivityRewardItem>& entry) {
    shownEntry = entry;
    onepayTargetLabel->SetText(MsgCfgTool::GetMsgCfgFormat("ActivityChargeUIModule_0", DiamondsOf(*entry)));
    if (activityType == eATYT_OnePay) {
        RefreshOnePay(entry);
    } else if (activityType == eATYT_FestivalPay) {
        RefreshFestival(entry);
    }
}

// The counts are whole numbers, which the list carries as floats of any size.
void ActivityOnePayItemWidget::RefreshOnePay(const Ref<MSG::MsgActivityRewardItem>& entry) {
    Counts counts;
    // Here condition2 is the claim limit. Without a state from the manager, the other two counts
    // keep the values Counts starts with.
    counts.max = Truncate<std::uint32_t>(entry->condition2);
    if (const auto state = OnePayMgr::Instance().GetRwdFestivalPayInfoItem(entry->atyRwdId)) {
        counts.canGet = state->canGetNumber;
        counts.hadGet = state->hadGetNumber;
    }
    ShowClaims(ActivityTool::GetAtyRwdThingList(entry), counts, DiamondsOf(*entry));
}

void ActivityOnePayItemWidget::RefreshFestival(const Ref<MSG::MsgActivityRewardItem>& entry) {
    Counts counts;
    // The limit sits in condition3 for a festival entry, because condition2 holds the points. Its
    // state is looked up by reward type and id together.
    counts.max = Truncate<std::uint32_t>(entry->condition3);
    if (const auto state =
            FestivalPayMgr::Instance().GetRwdFestivalPayInfoItem(entry->atyRwdType, entry->atyRwdId)) {
        counts.canGet = state->canGetNumber;
        counts.hadGet = state->hadGetNumber;
    }
    // The reward shown is made from condition2 alone and not from the entry's reward list.
    // OnGetRwdResAction builds the same item, so the two have to change together.
    const RewardList points{MakeRef<RewardItem>(eRewardItemType::eRTT_FestivalPointRMB, 0,
                                                Truncate<std::uint32_t>(entry->condition2))};
    ShowClaims(points, counts, DiamondsOf(*entry));
}

void ActivityOnePayItemWidget::ShowClaims(const RewardList& rewards, const Counts& counts,
                                          std::uint32_t diamonds) {
    RewardTool::CreateRewardItemWidgets(iconTemplate, itemGrid, rewardItemList, rewards, true);
    const bool isDone = counts.hadGet == counts.max;
    const bool canClaim = counts.canGet != 0;
    // The name must be set before the page calls Reposition, which sorts by it.
    parentGO->SetName(std::to_string(SortKey(canClaim, isDone, diamonds)));
    // The counts are unsigned, so 4 claims against a limit of 3 would wrap to a huge number; the
    // test gives 0 instead. With 1 claim of 3 it leaves 2.
    const std::uint32_t left = counts.hadGet >= counts.max ? 0 : counts.max - counts.hadGet;
    getTimesLabel->SetText(ClaimsText(left, counts.max));
    // Exactly one of the three is visible. Being done outweighs a claim still on offer, and with
    // neither the row leads to the charge window.
    goButton->SetActive(!isDone && !canClaim);
    getButton->SetActive(canClaim && !isDone);
    getRwdObj->SetActive(isDone);
    getTimesLabel->GetNode()->SetActive(!isDone);
    SetEnable(true);
}

void ActivityOnePayItemWidget::OnGet() {
    if (!shownEntry) {
        return;
    }
    // Any type other than one pay goes to the festival manager, which needs the reward type as
    // well as the id.
    if (activityType == eATYT_OnePay) {
        OnePayMgr::Instance().GetRwdReq(shownEntry->atyRwdId);
    } else {
        FestivalPayMgr::Instance().GetRwdReq(shownEntry->atyRwdType, shownEntry->atyRwdId);
    }
}

ActivityOnePayUIModule::ActivityOnePayUIModule(Handle<Node> node, eActivityType type)
    : IActivityUIModule(std::move(node), type) {
    itemTemplate = BindNode("ItemContainer/ScrollView/DayPayItem");
    itemTemplate->SetActive(false);
    grid = Bind<Grid>("ItemContainer/ScrollView/Grid");
    // The custom order replaces the grid's own, so that keys are compared as numbers; as text,
    // 99940 and 100000 would be ordered by their first digit.
    grid->sorting = Arranger::Sorting::Custom;
    grid->onCustomSort = &CompareByKey;
}

bool ActivityOnePayUIModule::IsHaveRedPoint() const {
    return ActivityType() == eATYT_OnePay ? IsHaveRedPoint_Onepay() : IsHaveRedPoint_Festival();
}

bool ActivityOnePayUIModule::IsHaveRedPoint_Onepay() {
    return EntriesOf(eATYT_OnePay).Any([](const Ref<MSG::MsgActivityRewardItem>& entry) {
        const auto state = OnePayMgr::Instance().GetRwdFestivalPayInfoItem(entry->atyRwdId);
        // An entry the manager has no state for counts as nothing to claim.
        return state && state->canGetNumber != 0;
    });
}

bool ActivityOnePayUIModule::IsHaveRedPoint_Festival() {
    return EntriesOf(eATYT_FestivalPay).Any([](const Ref<MSG::MsgActivityRewardItem>& entry) {
        const auto state =
            FestivalPayMgr::Instance().GetRwdFestivalPayInfoItem(entry->atyRwdType, entry->atyRwdId);
        // Unlike one pay, a festival entry must also be below its claim limit, as the row's claim
        // button requires too.
        return state && state->canGetNumber != 0 &&
               state->hadGetNumber != Truncate<std::uint32_t>(entry->condition3);
    });
}

void ActivityOnePayUIModule::Refresh() {
    IActivityUIModule::Refresh();
    const auto entries = EntriesOf(ActivityType());
    for (int place = 0; place < entries.Count(); ++place) {
        if (place == itemList.Count()) {
            itemList.push_back(
                MakeRef<ActivityOnePayItemWidget>(itemTemplate->Clone(grid->GetNode()), ActivityType()));
        }
        itemList[place]->Refresh(entries[place]);
    }
    // Rows beyond the entries are hidden and kept; ShowClaims switches them on again when a longer
    // list needs them.
    for (int surplus = entries.Count(); surplus < itemList.Count(); ++surplus) {
        itemList[surplus]->SetEnable(false);
    }
    grid->Reposition();
}

void ActivityOnePayUIModule::OnPreOpen() {
    IActivityUIModule::OnPreOpen();
    // All four actions are bound whatever the page's type. An update from the other manager only
    // causes a harmless redraw, while the two reward handlers check the type themselves. Each
    // binding has its removal in OnPreClose.
    OnePayMgr::Instance().OnGetRwdResAction.Add(this, &ActivityOnePayUIModule::OnGetReward);
    OnePayMgr::Instance().OnInfoUpdateAction.Add(this, &ActivityOnePayUIModule::Refresh);
    FestivalPayMgr::Instance().OnInfoUpdateAction.Add(this, &ActivityOnePayUIModule::Refresh);
    FestivalPayMgr::Instance().OnGetRwdResAction.Add(this, &ActivityOnePayUIModule::OnGetRwdResAction);
    Refresh();
}

void ActivityOnePayUIModule::OnPreClose() {
    IActivityUIModule::OnPreClose();
    OnePayMgr::Instance().OnGetRwdResAction.RemoveAll(this);
    OnePayMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
    FestivalPayMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
    FestivalPayMgr::Instance().OnGetRwdResAction.RemoveAll(this);
}

void ActivityOnePayUIModule::OnGetReward(std::uint32_t rwdId, std::uint32_t /*number*/) {
    // Only the one pay page reacts, so a festival page that is open at the same time does not show
    // the reward too.
    if (ActivityType() == eATYT_OnePay) {
        RewardFlyUI::Instance().ShowAtyRewardUI(eATYT_OnePay, kPayGroup, rwdId, true);
        Refresh();
    }
}

void ActivityOnePayUIModule::OnGetRwdResAction(Ref<MSG::MsgFestivalPayGetRwdRes> reply) {
    if (ActivityType() == eATYT_OnePay) {
        return;
    }
    // The reply's reward type serves as the group in this lookup. If the entry is gone no points
    // are shown, but the rows are still refreshed.
    const auto entry = ActivityInfoMgr::Instance().GetAtyMsgRwdItem(
        static_cast<std::uint32_t>(ActivityType()), reply->rwdType, reply->rwdId);
    if (entry) {
        RewardFlyUI::Instance().ShowRewardItemList(
            {MakeRef<RewardItem>(eRewardItemType::eRTT_FestivalPointRMB, 0,
                                 Truncate<std::uint32_t>(entry->condition2))},
            true);
    }
    Refresh();
}

}  // namespace wm
