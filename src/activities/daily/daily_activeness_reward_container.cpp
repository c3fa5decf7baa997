/*
 * Draws the day's activeness total, the split bar and the chests, reading both the config rows and
 * the player's state anew on each Refresh. Chests are matched to config rows by place, so the
 * order of the rows decides which button and which bar position a chest gets. Each item then turns
 * its claimed and claimable flags into sprites, a shake and a glow.
 */
#include "activities/daily/daily_activeness_reward_container.h"

#include "activities/daily/daily_config.h"
#include "activities/daily/daily_mgr.h"
#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "items/rewards/tips/reward_press_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "ui/ui_tool.h"
#include "ui/widgets/ui_split_progress_bar.h"

namespace wm {
namespace {

// Where each chest's threshold stands on the bar.
constexpr std::array<float, DailyActivenessRewardContainer::kChestCount> kChestRatios{0.44F, 0.74F, 1.0F};
constexpr char kGlow[] = "UI_BoxTips";
constexpr char kShake[] = "UI_ItemShake";
constexpr float kTipItemWidth = 70;

List<Ref<DailyQuestRwdConfig>> DayChests() {
    return DailyQuestRwdConfigMgr::GetConfigByType(eActiveRewardBoxType::Daily);
}

}  // namespace

DailyActivenessRewardContainer::InternalItem::InternalItem(Handle<Node> node)
    : ActivenessChestItem(std::move(node)) {
    sprite = parentGO->Find("OFFSprite");
    // The animation sits on the closed sprite, so a layout without that sprite has none either;
    // ShowState copes with each part being absent.
    animation = sprite ? sprite->Get<Animation>() : nullptr;
    ONSprite = parentGO->Find("ONSprite");
}

void DailyActivenessRewardContainer::InternalItem::ShowState(bool claimed, bool claimable) {
    if (ONSprite) {
        ONSprite->SetActive(claimed);
    }
    if (sprite) {
        sprite->SetActive(!claimed);
    }
    // Everything below, the glow included, is only for chests that have an animation.
    if (!animation) {
        return;
    }
    animation->SetEnabled(claimable);
    if (claimable) {
        animation->Play(kShake);
        // The glow is made the first time the chest becomes claimable and then kept, so later
        // refreshes only switch it on or off. If none was obtained, the next claimable refresh
        // tries again.
        if (!lightEffect) {
            lightEffect = UILogicToolMgr::Instance().GetUIEffect(kGlow);
            if (lightEffect) {
                lightEffect->SetParent(parentGO, false);
            }
        }
    } else {
        animation->Stop();
    }
    if (lightEffect) {
        lightEffect->SetActive(claimable);
    }
}

// Uses a fixed width in place of the measured one, so the node needs no Widget here.
void DailyActivenessRewardContainer::InternalItem::PlaceTip() {
    RewardPressUI::Instance().SetPoition(UITool::GetUIRootPos(parentGO->Position()), kTipItemWidth);
}

DailyActivenessRewardContainer::DailyActivenessRewardContainer(Handle<Node> node) : UIView(std::move(node)) {
    currentActiveness = Bind<Label>("ActiveLabel");
    progressBar = MakeRef<UISplitProgressBar>(Bind<ProgressBar>("TargetProgressBar"));
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = MakeRef<InternalItem>(BindNode(Format("Button{0}", i + 1)));
    }
}

void DailyActivenessRewardContainer::Refresh() {
    const DailyMgr& daily = DailyMgr::Instance();
    const List<Ref<DailyQuestRwdConfig>> rows = DayChests();
    OrderedMap<std::uint32_t, float> milestones;
    // The table may hold more chests than the row has places for.
    for (std::size_t i = 0; i < items.size() && i < rows.size(); ++i) {
        const Ref<DailyQuestRwdConfig>& row = rows[static_cast<int>(i)];
        // Pairs the threshold with its fixed place on the bar. Thresholds of 30, 60 and 100 would
        // give 30 at 0.44, 60 at 0.74 and 100 at 1.0, however uneven the steps between them.
        milestones.Set(row->NeedActiveness, kChestRatios[i]);
        items[i]->Refresh(row, daily.IsGetDailyReward(row->ID), daily.IsCanGetDailyBox(row->ID));
    }
    // The milestones go in before the value, so the value is set with this refresh's thresholds
    // already in place.
    progressBar->SetPeriodRatio(std::move(milestones));
    progressBar->SetValue(daily.GetDayActiveness());
    currentActiveness->SetText(std::to_string(daily.GetDayActiveness()));
}

bool DailyActivenessRewardContainer::IsHaveRedpoint() const {
    const List<Ref<DailyQuestRwdConfig>> rows = DayChests();
    // Bounded as in Refresh, so a chest that has no button cannot light the red point.
    for (std::size_t i = 0; i < items.size() && i < rows.size(); ++i) {
        if (DailyMgr::Instance().IsCanGetDailyBox(rows[static_cast<int>(i)]->ID)) {
            return true;
        }
    }
    return false;
}

}  // namespace wm
