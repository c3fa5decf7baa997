/*
 * Lists the payment thresholds of an activity and lets the player claim those that the charged
 * amount has reached. The entries come from ActivityInfoMgr, and DayPayAccumulateMgr knows the
 * amount and the claimed ids. The page's Refresh hands each entry to a row, cloning rows when
 * there are too few and hiding those left over. A row's claim goes straight to the manager, whose
 * actions lead back to the page while it is open.
 */
#include "activities/events/pages/activity_day_pay_page.h"

#include "activities/activity_type.h"
#include "activities/events/pay/day_pay_accumulate_mgr.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "activities/vip/vip_tools.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "protocol/activity/activity.pb.h"

namespace wm {
namespace {

constexpr auto kType = eActivityType::eATT_DayPayAccmulate;
constexpr std::uint32_t kEntryGroup = 0;
// The bases are added to the reward id to name a row. Ids below 10000 keep the three groups from
// overlapping.
constexpr std::uint32_t kClaimableBase = 70000;
constexpr std::uint32_t kAheadBase = 80000;
constexpr std::uint32_t kTakenBase = 90000;

List<Ref<MSG::MsgActivityRewardItem>> Entries() {
    return ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(static_cast<std::uint32_t>(kType), kEntryGroup);
}

bool IsReached(const MSG::MsgActivityRewardItem& entry) {
    // An exact match counts: a threshold of 30 is reached with 30 charged.
    return entry.condition1 <= static_cast<float>(DayPayAccumulateMgr::Instance().GetChargeNumber());
}

}  // namespace

WM_ACTIVITY_PAGE(ActivityDayPayUIModule, 7, kType, "DayPayContainer");

ActivityDayPayItemWidget::ActivityDayPayItemWidget(Handle<Node> node) : UIView(std::move(node)) {
    daypayTargetLabel = Bind<Label>("TitleLabel/ValueLabel");
    iconTemplate = BindNode("RwdItemContainerTemp/RwdItemButton");
    iconTemplate->SetActive(false);
    iconGrid = Bind<Grid>("RwdItemContainerTemp/Grid");
    goButton = BindNode("ButtonContainer/GoButton");
    getButton = BindNode("ButtonContainer/GetButton");
    getRwdObj = BindNode("ButtonContainer/GetRwdSprite");
    OnClick("ButtonContainer/GoButton", [] { VipBuyUITool::ShowCharge(); });
    // The entry is read at the moment of the click, so a reused row claims the one it shows now.
    // Refresh1 must have set it by then, which the page ensures by refreshing a row as soon as it
    // is cloned.
    OnClick("ButtonContainer/GetButton",
            [this] { DayPayAccumulateMgr::Instance().GetRwdReq(tempRewardItem->atyRwdId); });
}

void ActivityDayPayItemWidget::Refresh(const Ref<MSG::MsgActivityRewardItem>& entry) {
    RewardTool::CreateRewardItemWidgets(iconTemplate, iconGrid, rewardItemList,
                                        ActivityTool::GetAtyRwdThingList(entry), true);
    for (int place = 0; place < rewardItemList.Count(); ++place) {
        // Icons are numbered from 1, so the one at index 0 becomes RwdItemButton1.
        rewardItemList[place]->GetSceneNode()->SetName(Format("RwdItemButton{0}", place + 1));
    }
    Refresh1(entry);
}

void ActivityDayPayItemWidget::Refresh1(const Ref<MSG::MsgActivityRewardItem>& entry) {
    tempRewardItem = entry;
    daypayTargetLabel->SetText(MsgCfgTool::GetMsgCfgFormat("ActivityChargeUIModule_0", entry->condition1));
    const bool isClaimed = DayPayAccumulateMgr::Instance().IsGetBoxRwdId(entry->atyRwdId);
    const bool isReached = IsReached(*entry);
    // Exactly one of the three is visible: the mark once claimed, the claim button when reached
    // but unclaimed, and the pay button otherwise.
    goButton->SetActive(!isClaimed && !isReached);
    getButton->SetActive(isReached && !isClaimed);
    getRwdObj->SetActive(isClaimed);
    // Claimed is tested first, since a claimed entry is normally reached as well. For id 12 the
    // name is 70012 when claimable, 80012 while still ahead and 90012 once taken, so ascending
    // names put claimable rows first and taken ones last.
    const std::uint32_t base = isClaimed ? kTakenBase : (isReached ? kClaimableBase : kAheadBase);
    parentGO->SetName(std::to_string(entry->atyRwdId + base));
    // A row hidden as surplus by an earlier refresh has to be switched on again when it gets an
    // entry.
    SetEnable(true);
}

ActivityDayPayUIModule::ActivityDayPayUIModule(Handle<Node> node)
    : IActivityUIModule(std::move(node), kType) {
    itemTemplate = BindNode("ItemContainer/ScrollView/DayPayItem");
    itemTemplate->SetActive(false);
    grid = Bind<Grid>("ItemContainer/ScrollView/Grid");
    curPayNumLabel = Bind<Label>("ItemContainer/ChargeTitleLabel/NumberLabel");
}

bool ActivityDayPayUIModule::IsHaveRedPoint() const {
    const DayPayAccumulateMgr& mgr = DayPayAccumulateMgr::Instance();
    // One reached and unclaimed entry is enough, by the same two tests that show a row's claim
    // button.
    return Entries().Any([&](const Ref<MSG::MsgActivityRewardItem>& entry) {
        return !mgr.IsGetBoxRwdId(entry->atyRwdId) && IsReached(*entry);
    });
}

void ActivityDayPayUIModule::Refresh() {
    IActivityUIModule::Refresh();
    curPayNumLabel->SetText(MsgCfgTool::GetMsgCfgFormat("ActivityChargeUIModule_0",
                                                        DayPayAccumulateMgr::Instance().GetChargeNumber()));
    const auto entries = Entries();
    for (int place = 0; place < entries.Count(); ++place) {
        // Rows are added one at a time and kept. With 3 rows and 5 entries, places 3 and 4 each
        // clone a new one, so the index below is valid.
        if (place == itemList.Count()) {
            itemList.push_back(MakeRef<ActivityDayPayItemWidget>(itemTemplate->Clone(grid->GetNode())));
        }
        itemList[place]->Refresh(entries[place]);
    }
    // With 5 rows and 3 entries, rows 3 and 4 are hidden but kept for a longer list.
    for (int surplus = entries.Count(); surplus < itemList.Count(); ++surplus) {
        itemList[surplus]->SetEnable(false);
    }
    // The layout comes last, once the rows have their final names and visibility.
    grid->Reposition();
}

void ActivityDayPayUIModule::OnPreOpen() {
    IActivityUIModule::OnPreOpen();
    DayPayAccumulateMgr& mgr = DayPayAccumulateMgr::Instance();
    // Both actions are bound only while the page is open; OnPreClose has to undo each one added
    // here.
    mgr.OnGetRwdAction.Add(this, &ActivityDayPayUIModule::OnGetReward);
    mgr.OnInfoUpdateAction.Add(this, &ActivityDayPayUIModule::Refresh);
    Refresh();
}

void ActivityDayPayUIModule::OnPreClose() {
    IActivityUIModule::OnPreClose();
    DayPayAccumulateMgr::Instance().OnGetRwdAction.RemoveAll(this);
    DayPayAccumulateMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
}

void ActivityDayPayUIModule::OnGetReward(std::uint32_t rwdId) {
    RewardFlyUI::Instance().ShowAtyRewardUI(kType, kEntryGroup, rwdId, true);
    Refresh();
}

}  // namespace wm
