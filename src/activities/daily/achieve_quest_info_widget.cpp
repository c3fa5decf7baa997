/*
 * Shows one achievement step as a grid cell: its texts, rewards, progress bar and a single button
 * picked from go, get and done. Init must bind the nodes before Clear or Refresh touch them.
 * Refresh starts with Clear, so a reused cell keeps none of the previous step's buttons, and it
 * gives the cell the name that decides its place in the grid.
 */
#include "activities/daily/achieve_quest_info_widget.h"

#include "activities/daily/achieve_quest_info_widget_tool.h"
#include "activities/daily/achievement_config.h"
#include "activities/daily/achievement_mgr.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "net/net_mgr.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// Names sort as text: claimable, then in progress, then claimed, each by id (ids below a million).
enum class Band : std::uint32_t { Claimable = 1000000, InProgress = 2000000, Claimed = 3000000 };

// Id 12 in progress becomes "2000012", after any claimable name and before any claimed one. All
// names having seven digits is what makes text order agree with number order.
std::string NameOf(Band band, std::uint32_t id) {
    return std::to_string(id + static_cast<std::uint32_t>(band));
}

}  // namespace

void AchieveQuestInfoWidget::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    for (std::size_t i = 0; i < iconSpriteList.size(); ++i) {
        iconSpriteList[i] = Bind<Sprite>(Format("PrefixContainer/BgSprite{0}", i + 1));
    }
    titleLabel = Bind<Label>("MainContainer/TitleLabel");
    descLabel = Bind<Label>("MainContainer/DescLabel");
    questTargetCntBar = Bind<ProgressBar>("TitleContainer/TargetProgressBar");
    questTargetCntLabel = Bind<Label>("TitleContainer/TargetProgressBar/NumberLabel");
    rewardGrid.Init(*parentGO);
    // The step is read at click time, so the handler, set once, follows whatever step the cell
    // shows then.
    goButton = OnClick("ButtonContainer/GoButton",
                       [this] { AchieveQuestInfoWidgetTool::GotoBtnClicked(achieveConfig); });
    getButton = Bind<Button>("ButtonContainer/GetButton");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        getButton, {this, &AchieveQuestInfoWidget::OnGetClicked}, MSG_ACHIEVEMENT_GET_REWARD_RES);
    doneButton = BindNode("ButtonContainer/DoneButton");
    goButton->GetNode()->SetActive(false);
}

void AchieveQuestInfoWidget::Clear() {
    achieveConfig = nullptr;
    achievementType = eAchievementType::eAT_Unknown;
    goButton->GetNode()->SetActive(false);
    getButton->GetNode()->SetActive(false);
    doneButton->SetActive(false);
}

void AchieveQuestInfoWidget::Refresh(const Ref<AchievementConfig>& step) {
    Clear();
    achieveConfig = step;
    achievementType = step->Action;
    titleLabel->SetText(step->Achievement);
    // The description is itself a format: {0} takes the target count, {1} the condition.
    descLabel->SetText(Format(step->Describe, step->Progress, step->Condition));
    rewardGrid.Fill(step->GetAchieveRwdList(), 0);
    const std::uint32_t progress = AchieveQuestInfoWidgetTool::GetCurFinishNumber(step);
    questTargetCntLabel->SetText(Format("{0}/{1}", progress, step->Progress));
    const bool claimed = AchievementMgr::Instance().IsGetReward(step->ID);
    // Being below the target means the target is at least 1, so the division is never by zero; 3
    // of 12 gives 0.25. A target of 0 takes the other branch and counts as reached.
    if (progress < step->Progress) {
        questTargetCntBar->SetValue(static_cast<float>(progress) / static_cast<float>(step->Progress));
        goButton->GetNode()->SetActive(true);
        SetName(NameOf(claimed ? Band::Claimed : Band::InProgress, step->ID));
    } else {
        questTargetCntBar->SetValue(1);
        doneButton->SetActive(claimed);
        getButton->GetNode()->SetActive(!claimed);
        SetName(NameOf(claimed ? Band::Claimed : Band::Claimable, step->ID));
    }
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(iconSpriteList[0], step->IconAtlas, step->Icon);
}

void AchieveQuestInfoWidget::OnGetClicked() {
    if (achieveConfig) {
        AchievementMgr::Instance().GetAchieveRewardReq(achieveConfig->ID);
    }
}

}  // namespace wm
