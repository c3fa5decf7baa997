/*
 * Shows the week's total and the state of its chests, pairing the chest nodes with the weekly
 * config rows by position. Claimed and claimable are asked of DailyMgr on each Refresh, and
 * nothing is cached here.
 */
#include "activities/daily/weekly_activeness_reward_container.h"

#include "activities/daily/daily_config.h"
#include "activities/daily/daily_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr char kGlow[] = "UI_DailyWeeklyBoxTips";

List<Ref<DailyQuestRwdConfig>> WeekChests() {
    return DailyQuestRwdConfigMgr::GetConfigByType(eActiveRewardBoxType::Weekly);
}

}  // namespace

WeeklyActivenessRewardContainer::InternalItem::InternalItem(Handle<Node> node)
    : ActivenessChestItem(std::move(node)) {
    getObj = BindNode("GetSprite");
    light = BindNode("ShineSprite");
    // The glow sits at the chest's own origin, whatever the shine's offset.
    if (const Handle<Node> effect = UILogicToolMgr::Instance().GetUIEffect(kGlow, kGlow)) {
        effect->SetParent(light, false);
        // With the shine at (12, -4) in the chest, the glow goes to (-12, 4) within the shine,
        // which cancels out to the chest's origin.
        effect->SetLocalPosition(-light->LocalPosition());
    }
}

void WeeklyActivenessRewardContainer::InternalItem::ShowState(bool claimed, bool claimable) {
    getObj->SetActive(claimed);
    // The glow is a child of this node, so it shows and hides along with the shine.
    light->SetActive(claimable);
}

WeeklyActivenessRewardContainer::WeeklyActivenessRewardContainer(Handle<Node> node)
    : UIView(std::move(node)) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = MakeRef<InternalItem>(BindNode(Format("Button{0}", i + 1)));
    }
    activenessWeek = Bind<Label>("DownLabel");
}

void WeeklyActivenessRewardContainer::Refresh() {
    const DailyMgr& daily = DailyMgr::Instance();
    const List<Ref<DailyQuestRwdConfig>> rows = WeekChests();
    // Bounded by both lists: surplus rows are not shown, and a chest without a row keeps its last
    // look.
    for (std::size_t i = 0; i < items.size() && i < rows.size(); ++i) {
        const Ref<DailyQuestRwdConfig>& row = rows[static_cast<int>(i)];
        items[i]->Refresh(row, daily.IsGetWeeklyReward(row->ID), daily.IsCanGetWeeklyBox(row->ID));
    }
    activenessWeek->SetText(MsgCfgTool::GetMessage("WeeklyActivenessRewardContainer_2") +
                            std::to_string(daily.GetWeekActiveness()));
}

// Walks the same rows under the same bound as Refresh, so the dot never stands for a chest that
// has no button.
bool WeeklyActivenessRewardContainer::IsHaveRedpoint() const {
    const List<Ref<DailyQuestRwdConfig>> rows = WeekChests();
    for (std::size_t i = 0; i < items.size() && i < rows.size(); ++i) {
        if (DailyMgr::Instance().IsCanGetWeeklyBox(rows[static_cast<int>(i)]->ID)) {
            return true;
        }
    }
    return false;
}

}  // namespace wm
