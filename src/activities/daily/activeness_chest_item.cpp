#include "activities/daily/activeness_chest_item.h"

#include "activities/daily/daily_config.h"
#include "activities/daily/daily_mgr.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "items/reward_item.h"
#include "items/rewards/tips/reward_press_ui.h"
#include "net/net_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

ActivenessChestItem::ActivenessChestItem(Handle<Node> node) : UIView(std::move(node)) {
    button = OnClick({}, {this, &ActivenessChestItem::OnTap});
    button->onLongPress.Add(this, &ActivenessChestItem::OnHold);
    button->onRelease.Add(this, [] { RewardPressUI::Hide(); });
    label = Bind<Label>("NewLabel");
}

void ActivenessChestItem::Refresh(const Ref<DailyQuestRwdConfig>& row, bool claimed, bool claimable) {
    rwdCfg = row;
    isClaimed = claimed;
    isClaimable = claimable;
    label->SetText(std::to_string(row->NeedActiveness));
    ShowState(claimed, claimable);
}

void ActivenessChestItem::OnTap() {
    if (!rwdCfg) {
        return;
    }
    if (isClaimed) {
        HintsUI::Instance().ShowByMsgId("DailyActivenessRewardContainer_0");
    } else if (isClaimable) {
        DailyMgr::Instance().GetDailyRewardReq(rwdCfg->ID);
        UILogicToolMgr::Instance().AwaitReply(button, MSG_DAILY_GETRWDBOX_RES);
    } else {
        HintsUI::Instance().ShowByMsgId("DailyActivenessRewardContainer_1");
    }
}

// Day and week chests alike: the tip stands clear of the chest by the chest's own width.
void ActivenessChestItem::OnHold() {
    if (rwdCfg) {
        RewardPressUI::Instance().ShowBeside(rwdCfg->rwdCfgMgr.GetRewardItemList(), parentGO);
    }
}

}  // namespace wm
