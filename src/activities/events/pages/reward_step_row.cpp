/*
 * Looks up an activity's steps, tells whether one waits to be claimed, and draws a step as a row
 * whose name carries its sort order. ActivitySteps keeps no entries, so a lookup reflects what
 * ActivityInfoMgr holds at that moment. BindStep must run before ShowStep, which switches the
 * nodes and fills the icons that BindStep found.
 */
#include "activities/events/pages/reward_step_row.h"

#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "activities/vip/vip_tools.h"
#include "activities/window/activity_ui.h"
#include "engine/base/format.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/reward_tool.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "protocol/activity/activity.pb.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr int kRewardIcons = 4;
constexpr int kClaimableBand = 1;
constexpr int kAheadBand = 2;
constexpr int kTakenBand = 3;
constexpr std::uint32_t kEntryGroup = 0;

}  // namespace

List<Ref<MSG::MsgActivityRewardItem>> ActivitySteps::All() const {
    return ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(static_cast<std::uint32_t>(type), kEntryGroup);
}

Ref<MSG::MsgActivityRewardItem> ActivitySteps::Get(std::uint32_t rwdId) const {
    return ActivityInfoMgr::Instance().GetAtyMsgRwdItem(static_cast<std::uint32_t>(type), kEntryGroup, rwdId);
}

bool ActivitySteps::AnyToClaim(const std::function<bool(const MSG::MsgActivityRewardItem&)>& isReached,
                               const std::function<bool(std::uint32_t rwdId)>& isTaken) const {
    const Ref<MSG::MsgActivityInfo> info =
        ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(type));
    // An unknown or closed activity answers no before its entries are looked at, whatever was
    // reached.
    if (!info || !info->isOpen) {
        return false;
    }
    return All().Any([&](const Ref<MSG::MsgActivityRewardItem>& entry) {
        return isReached(*entry) && !isTaken(entry->atyRwdId);
    });
}

void ActivitySteps::FlyRewards(std::uint32_t rwdId) const {
    // If the step is no longer listed when the reply comes, nothing flies.
    if (const Ref<MSG::MsgActivityRewardItem> entry = Get(rwdId)) {
        RewardFlyUI::Instance().ShowRewardItemList(ActivityTool::GetAtyRwdThingList(entry), false);
    }
}

List<std::uint32_t> StepIds(const List<Ref<MSG::MsgActivityRewardItem>>& entries) {
    List<std::uint32_t> ids;
    for (const Ref<MSG::MsgActivityRewardItem>& entry : entries) {
        ids.push_back(entry->atyRwdId);
    }
    return ids;
}

// The zero padding makes text order match number order: band 1 with id 25 gives "10000000025",
// ahead of band 2 with id 3, "20000000003". Unpadded, id 10 would sort before id 9. Ten digits
// hold the largest 32-bit id.
std::string RewardStepRow::SortName(int band, std::uint32_t rwdId) {
    return Format("{0}{1:D10}", band, rwdId);
}

void RewardStepRow::BindStep(MsgTypes claimReply, Action<> claim) {
    // Binding again must not leave the earlier icons in the list.
    rwdItemWigetList.clear();
    for (int place = 1; place <= kRewardIcons; ++place) {
        rwdItemWigetList.push_back(
            MakeRef<RewardItemWidget>(BindNode(Format("RwdItemContainer/RwdItemButton{0}", place))));
    }
    goButton = BindNode("ButtonContainer/GoButton");
    getButton = BindNode("ButtonContainer/GetButton");
    getRwdSprite = BindNode("ButtonContainer/GetRwdSprite");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(parentGO, "ButtonContainer/GetButton",
                                                                      std::move(claim), claimReply);
    OnClick("ButtonContainer/GoButton", [] {
        ActivityUI::Instance().SetVisible(false);
        VipBuyUITool::ShowCharge();
    });
}

void RewardStepRow::ShowStep(std::uint32_t rwdId, const Ref<MSG::MsgActivityRewardItem>& entry, bool isTaken,
                             bool isReached) {
    RewardTool::SetRwdItemWidgetList(rwdItemWigetList, ActivityTool::GetAtyRwdThingList(entry));
    // Exactly one of the three nodes shows. Taken outweighs reached, so a taken step keeps its
    // mark even if the total now reads lower.
    goButton->SetActive(!isTaken && !isReached);
    getButton->SetActive(!isTaken && isReached);
    getRwdSprite->SetActive(isTaken);
    const int band = isTaken ? kTakenBand : (isReached ? kClaimableBand : kAheadBand);
    // RowName is virtual, so a derived row can change the order without touching the buttons.
    SetName(RowName(band, rwdId));
}

}  // namespace wm
