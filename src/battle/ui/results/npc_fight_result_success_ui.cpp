/*
 * Shows the outcome of a won fight: stars, the player's experience, the pets' growth and the
 * rewards. ShowUI fills every part from its arguments and from PlayerMgr before it makes the panel
 * visible. It also sets the time at which the star reveal ends, which IsAnimating compares with
 * the clock.
 */
#include "battle/ui/results/npc_fight_result_success_ui.h"

#include "engine/base/clock.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/text/markup.h"
#include "pets/tables/character_config.h"
#include "protocol/battle/fight_finished.pb.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/decoration/star_show_ctrl.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kMostStars = 3;
constexpr float kSecondsPerStar = 0.3F;
constexpr float kSecondsAfterStars = 0.1F;
constexpr Vec3 kRewardsBegin{-14, -125, 0};
constexpr float kRewardsSpringStrength = 50;

float PlayerExpShare(const PlayerMgr& player) {
    const auto level = static_cast<std::uint32_t>(player.GetLevel());
    // At the highest level there is no next level to measure against, so the bar is full.
    if (level >= CharacterConfig::MAX_LV()) {
        return 1;
    }
    const Ref<CharacterConfig> next = CharacterConfigMgr::Instance().GetConfig(level + 1);
    // The experience held is divided by the Exp of the next level's row, so 300 of 1200 gives
    // 0.25. A missing row gives an empty bar.
    return next ? static_cast<float>(player.GetExp()) / static_cast<float>(next->Exp) : 0;
}

}  // namespace

NPCFightResultSuccessUI::NPCFightResultSuccessUI(Handle<Node> node)
    : FightResultPetRows(node),
      rewardGrid(node->Find("RewardContainer")),
      nameLabel(Bind<Label>("PlayerInfoContainer/NameLabel")),
      addExpNumLabel(Bind<Label>("PlayerInfoContainer/ExpLabel")),
      headSprite(Bind<Sprite>("PlayerInfoContainer/HeadBgSprite/HeadSprite")),
      expProgressBar(Bind<ProgressBar>("PlayerInfoContainer/ExpProgressBar")) {
    const Handle<Node> effect = UILogicToolMgr::Instance().GetUIEffect("UI_WinStar");
    effect->SetParent(parentGO);
    effect->SetLayerRecursively(parentGO->Layer());
    starShowCtrl = effect->Get<StarShowCtrl>();
}

void NPCFightResultSuccessUI::ShowUI(const List<Ref<MSG::MsgPetAddExpTotalInfo>>& growth, std::uint32_t stars,
                                     const Ref<MSG::MsgFightFinishReward>& reward) {
    ShowStars(stars);
    ShowPlayer(reward ? reward->getExp : 0);
    // More pets than rows leave the rows as they are.
    Show(growth);
    // Only the first rune of the reward is shown. Without a reward the grid is still refilled,
    // which clears the cells of an earlier fight.
    rewardGrid.Fill(reward, reward && !reward->runeDataList.empty() ? reward->runeDataList.front() : nullptr);
    if (reward) {
        rewardGrid.SpringBegin(kRewardsBegin, kRewardsSpringStrength);
    }
    SetVisible(true);
}

bool NPCFightResultSuccessUI::IsAnimating() const {
    // A hidden panel does not count as animating, even before its end time.
    return parentGO->ActiveInHierarchy() && Time::Now() <= showStarEndTime;
}

void NPCFightResultSuccessUI::ShowStars(std::uint32_t stars) {
    starShowCtrl->SetLevel(static_cast<int>(stars));
    // Three stars end 3 * 0.3 + 0.1 = 1 second from now.
    showStarEndTime = Time::Now() + static_cast<float>(stars) * kSecondsPerStar + kSecondsAfterStars;
    for (std::uint32_t star = 1; star <= kMostStars; ++star) {
        // Each sprite is set on or off, so a two-star win also hides a third star left from
        // before.
        BindNode(Format("StarContainer/StarSprite{0}", star))->SetActive(stars >= star);
    }
}

void NPCFightResultSuccessUI::ShowPlayer(std::uint32_t gainedExp) {
    const PlayerMgr& player = PlayerMgr::Instance();
    addExpNumLabel->SetText(ToString(gainedExp));
    // The name is escaped so that characters in it are not read as markup.
    nameLabel->SetText(Markup::Escape(player.GetRoleName()));
    CommonUITool::SetPlayerHeadSprite(headSprite, player.GetHeadImage());
    expProgressBar->SetValue(PlayerExpShare(player));
}

}  // namespace wm
