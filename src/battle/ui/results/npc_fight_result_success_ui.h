#pragma once

#include "battle/ui/results/fight_result_pet_ui.h"
#include "battle/ui/results/fight_reward_list.h"

namespace wm {

class Label;
class ProgressBar;
class Sprite;
class StarShowCtrl;

/// The victory part with stars, the player's and the pets' experience, and the rewards.
class NPCFightResultSuccessUI : public FightResultPetRows {
public:
    explicit NPCFightResultSuccessUI(Handle<Node> node);

    void ShowUI(const List<Ref<MSG::MsgPetAddExpTotalInfo>>& growth, std::uint32_t stars,
                const Ref<MSG::MsgFightFinishReward>& reward);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }

    /// The stars are still being revealed.
    bool IsAnimating() const;

private:
    void ShowStars(std::uint32_t stars);
    void ShowPlayer(std::uint32_t gainedExp);

    FightRewardList rewardGrid;
    Handle<Label> nameLabel;
    Handle<Label> addExpNumLabel;
    Handle<Sprite> headSprite;
    Handle<ProgressBar> expProgressBar;
    Handle<StarShowCtrl> starShowCtrl;
    double showStarEndTime = 0;
};

}  // namespace wm
