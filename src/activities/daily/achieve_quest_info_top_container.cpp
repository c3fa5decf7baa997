/*
 * Draws the point total, the bar towards one chest and a preview of that chest's rewards, and
 * claims the chest on a click. Refresh does the drawing: it asks FindCurrentChest which chest
 * matters and stores it in curBoxCfg, which ShowPreview and the button handler then work from.
 * Opening only subscribes to the manager's events, so the owner has to call Refresh for the first
 * draw. While open, a box sync redraws everything and a claim reply opens the reward window.
 */
#include "activities/daily/achieve_quest_info_top_container.h"

#include <algorithm>

#include "activities/daily/achievement_config.h"
#include "activities/daily/achievement_dot_ui.h"
#include "activities/daily/achievement_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/windows/reward_ui.h"
#include "net/net_mgr.h"
#include "protocol/activity/achievement.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr char kGlow[] = "UI_BoxTips";
constexpr char kShake[] = "UI_ItemShake";
constexpr float kIconWidth = 80;
constexpr float kIconGap = 25;
constexpr float kBorder = 44;

}  // namespace

AchieveQuestInfoTopContainer::AchieveQuestInfoTopContainer(Handle<Node> node) : UIView(std::move(node)) {
    achievePointLabel = Bind<Label>("LeftSprite/NewLabel");
    progressBar = Bind<ProgressBar>("NewProgressBar");
    progressLabel = Bind<Label>("Label");
    rewardPreviewSprite = Bind<Sprite>("RightBgSprite");
    for (std::size_t i = 0; i < previewItemWidgets.size(); ++i) {
        previewItemWidgets[i] =
            MakeRef<RewardItemWidget>(BindNode(Format("RightBgSprite/RwdItemWidget{0}", i + 1)));
    }
    rewardOnSprite = BindNode("RwdButton/ONSprite");
    onSpriteAnim = rewardOnSprite->Get<Animation>();
    rewardOffSprite = BindNode("RwdButton/OFFSprite");
    rewardLightSprite = BindNode("RwdButton/LightSprite");
    lightEffectGO = UILogicToolMgr::Instance().GetUIEffect(kGlow);
    // The effect lookup can come back empty, so every later use tests the handle. As a child of
    // the on sprite, the glow also disappears whenever that sprite is hidden.
    if (lightEffectGO) {
        lightEffectGO->SetParent(rewardOnSprite, false);
        lightEffectGO->SetActive(false);
    }
    OnClick("Label/NewButton", [] { AchievementDotUI::Instance().SetVisible(true); });
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "RwdButton", {this, &AchieveQuestInfoTopContainer::onRwdButtonClick},
        MSG_ACHIEVEMENT_GETBOX_RES);
}

void AchieveQuestInfoTopContainer::OnPreOpen() {
    AchievementMgr& achievements = AchievementMgr::Instance();
    // The payload is ignored because Refresh reads the points and claim flags from the manager
    // again. Both handlers are filed under lifetime, the key OnPreClose removes them by.
    achievements.OnBoxRwdSync.Add(&lifetime, [this](Ref<MSG::MsgAchievementBoxRwdSync>) { Refresh(); });
    achievements.OnGetBoxRes.Add(&lifetime,
                                 [this](Ref<MSG::MsgAchievementGetBoxRes> reply) { OnGetBoxRes(reply); });
}

void AchieveQuestInfoTopContainer::OnPreClose() {
    AchievementMgr::Instance().OnBoxRwdSync.RemoveAll(&lifetime);
    AchievementMgr::Instance().OnGetBoxRes.RemoveAll(&lifetime);
}

// Makes two passes over the chests, which must be sorted by rising threshold. With thresholds 100,
// 250 and 500 and a total of 300, an unclaimed 100 chest wins; once it is claimed the 250 chest
// follows with base 100; once both are claimed the second pass gives 500 with base 250. If every
// chest is reached and claimed, or there are none, the result holds a null chest.
AchieveQuestInfoTopContainer::CurrentChest AchieveQuestInfoTopContainer::FindCurrentChest(
    std::uint32_t total) {
    const List<Ref<AchievementBoxConfig>>& chests = AchievementBoxConfigTool::GetSortedConfigs();
    std::uint32_t previous = 0;
    for (const Ref<AchievementBoxConfig>& chest : chests) {
        if (total >= chest->NeedAchievePoint && !AchievementMgr::Instance().IsGetBoxRwd(chest->ID)) {
            return {chest, previous};
        }
        previous = chest->NeedAchievePoint;
    }
    previous = 0;
    for (const Ref<AchievementBoxConfig>& chest : chests) {
        if (chest->NeedAchievePoint > total) {
            // All earlier thresholds were at or below the total, so base <= total < threshold
            // here. Refresh relies on this for its unsigned subtractions and its division.
            return {chest, previous};
        }
        previous = chest->NeedAchievePoint;
    }
    return {};
}

// Both counts are capped at the three icon slots: one reward gives 80 + 44 = 124, three give 240 +
// 50 + 44 = 334, and five still give 334.
float AchieveQuestInfoTopContainer::PreviewWidth(int rewards) {
    const int icons = std::min(rewards, static_cast<int>(kPreviewIcons));
    const int gaps = std::min(rewards - 1, static_cast<int>(kPreviewIcons) - 1);
    return kIconWidth * static_cast<float>(icons) + kIconGap * static_cast<float>(gaps) + kBorder;
}

void AchieveQuestInfoTopContainer::Refresh() {
    AchievementMgr& achievements = AchievementMgr::Instance();
    const std::uint32_t total = achievements.GetAchievePoint();
    achievePointLabel->SetText(std::to_string(total));
    const CurrentChest current = FindCurrentChest(total);
    curBoxCfg = current.chest;
    rewardLightSprite->SetActive(false);
    if (lightEffectGO) {
        lightEffectGO->SetActive(false);
    }
    // No chest is left to aim for. Returning from this branch also keeps the code below from
    // reading a null curBoxCfg.
    if (!curBoxCfg) {
        progressBar->SetValue(1);
        progressLabel->SetText(MsgCfgTool::GetMessage("AchieveQuestInfoTopContainer_0"));
        rewardOnSprite->SetActive(false);
        rewardOffSprite->SetActive(false);
        rewardPreviewSprite->GetNode()->SetActive(false);
        if (onSpriteAnim) {
            onSpriteAnim->Stop();
        }
        return;
    }
    const std::uint32_t need = curBoxCfg->NeedAchievePoint;
    if (need > total) {
        // Progress is measured from the previous threshold, not from zero: a total of 300 between
        // 250 and 500 shows 50 of 250, a bar at 0.2.
        const std::uint32_t gained = total - current.base;
        const std::uint32_t span = need - current.base;
        progressBar->SetValue(static_cast<float>(gained) / static_cast<float>(span));
        progressLabel->SetText(MsgCfgTool::GetMsgCfgFormat("AchieveQuestInfoTopContainer_2", gained, span));
        if (onSpriteAnim) {
            onSpriteAnim->Stop();
        }
    } else {
        progressBar->SetValue(1);
        progressLabel->SetText(MsgCfgTool::GetMessage("AchieveQuestInfoTopContainer_1"));
        if (lightEffectGO) {
            lightEffectGO->SetActive(true);
        }
        // Refresh can run again while the chest waits, so a shake already under way is not
        // restarted.
        if (onSpriteAnim && !onSpriteAnim->IsPlaying()) {
            onSpriteAnim->SetEnabled(true);
            onSpriteAnim->Play(kShake);
        }
    }
    const bool claimed = achievements.IsGetBoxRwd(curBoxCfg->ID);
    rewardOnSprite->SetActive(!claimed);
    rewardOffSprite->SetActive(claimed);
    ShowPreview();
}

void AchieveQuestInfoTopContainer::ShowPreview() {
    const List<Ref<RewardItem>> rewards = curBoxCfg->rwdConfigMgr.GetRewardItemList();
    rewardPreviewSprite->GetNode()->SetActive(true);
    for (std::size_t i = 0; i < previewItemWidgets.size(); ++i) {
        const bool shown = i < rewards.size();
        previewItemWidgets[i]->SetVisible(shown);
        if (shown) {
            previewItemWidgets[i]->ShowRewardItem(rewards[static_cast<int>(i)]);
        }
    }
    rewardPreviewSprite->SetWidth(PreviewWidth(rewards.Count()));
}

void AchieveQuestInfoTopContainer::onRwdButtonClick() {
    if (!curBoxCfg) {
        return;
    }
    AchievementMgr& achievements = AchievementMgr::Instance();
    if (achievements.GetAchievePoint() < curBoxCfg->NeedAchievePoint) {
        HintsUI::Instance().ShowByMsgId("AchieveQuestInfoTopContainer_3");
    } else if (achievements.IsGetBoxRwd(curBoxCfg->ID)) {
        HintsUI::Instance().ShowByMsgId("AchieveQuestInfoTopContainer_4");
    } else {
        achievements.GetAchieveBoxReq(curBoxCfg->ID);
    }
}

// Rewards are looked up by the chest id in the reply, not through curBoxCfg, which a sync may
// already have moved to the next chest. An id without a config shows nothing.
void AchieveQuestInfoTopContainer::OnGetBoxRes(Ref<MSG::MsgAchievementGetBoxRes> reply) {
    if (const Ref<AchievementBoxConfig> chest =
            AchievementBoxConfigMgr::Instance().GetConfig(reply->getBoxCfgId)) {
        RewardUI::Instance().ShowRewardUI(chest->rwdConfigMgr.GetRewardItemList(), false);
    }
}

}  // namespace wm
