/*
 * Handles the touch side of an activeness chest: it keeps the row and the two flags from the last
 * Refresh, and tap and hold act on them. Drawing the state is left to the subclass through
 * ShowState. A claim only sends a request, so the flags stay as they are until the owner refreshes
 * the chest again.
 */
#include "activities/daily/activeness_chest_item.h"

#include "activities/daily/daily_config.h"
#include "activities/daily/daily_mgr.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/widget.h"
#include "items/reward_item.h"
#include "items/rewards/tips/reward_press_ui.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_tool.h"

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
    // No row is set until the first Refresh, and a tap before that does nothing.
    if (!rwdCfg) {
        return;
    }
    // Claimed is tested first, so a chest already taken never sends a request, whatever the other
    // flag says.
    if (isClaimed) {
        HintsUI::Instance().ShowByMsgId("DailyActivenessRewardContainer_0");
    } else if (isClaimable) {
        DailyMgr::Instance().GetDailyRewardReq(rwdCfg->ID);
    } else {
        HintsUI::Instance().ShowByMsgId("DailyActivenessRewardContainer_1");
    }
}

void ActivenessChestItem::OnHold() {
    if (rwdCfg) {
        RewardPressUI::Instance().ShowRewardItem(rwdCfg->rwdCfgMgr.GetRewardItemList());
        PlaceTip();
    }
}

void ActivenessChestItem::PlaceTip() {
    RewardPressUI& tip = RewardPressUI::Instance();
    const Handle<Widget> face = parentGO->Get<Widget>();
    // A chest node without a Widget has no size to read, so the tip gets a width of 0.
    tip.SetPoition(UITool::GetUIRootPos(parentGO->Position()), face ? face->Size().x : 0);
}

}  // namespace wm
