#include "activities/events/pages/reward_step_row.h"

#include "activities/info/activity_tool.h"
#include "activities/vip/vip_tools.h"
#include "activities/window/activity_ui.h"
#include "engine/base/format.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/reward_tool.h"
#include "protocol/activity/activity.pb.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr int kRewardIcons = 4;
constexpr int kClaimableBand = 1;
constexpr int kAheadBand = 2;
constexpr int kTakenBand = 3;

}  // namespace

List<std::uint32_t> StepIds(const List<Ref<MSG::MsgActivityRewardItem>>& entries) {
    List<std::uint32_t> ids;
    for (const Ref<MSG::MsgActivityRewardItem>& entry : entries) {
        ids.push_back(entry->atyRwdId);
    }
    return ids;
}

std::string RewardStepRow::SortName(int band, std::uint32_t rwdId) {
    return Format("{0}{1:D10}", band, rwdId);
}

void RewardStepRow::BindStep(MsgTypes claimReply, Action<> claim) {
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
    goButton->SetActive(!isTaken && !isReached);
    getButton->SetActive(!isTaken && isReached);
    getRwdSprite->SetActive(isTaken);
    const int band = isTaken ? kTakenBand : (isReached ? kClaimableBand : kAheadBand);
    SetName(SortName(band, rwdId));
}

}  // namespace wm
