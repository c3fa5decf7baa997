#pragma once

#include "items/reward_item.h"
#include "items/rewards/tips/press_tip.h"

namespace wm {

class Label;
class RewardItemWidget;

/// Tells what a reward is, and how much of it the player has.
class ItemPressUI : public PressTip<ItemPressUI> {
public:
    /// Empty for the kinds that have none.
    static std::string GetRewardName(const Ref<RewardItem>& reward);
    static std::string GetRewardDesc(const Ref<RewardItem>& reward);

    std::string ResourceName() override;
    void ShowRewardItem(const Ref<RewardItem>& reward);
    void Clear();

protected:
    void OnInitUICtrl() override;

private:
    Ref<RewardItemWidget> rwdItemWidget;
    Handle<Label> nameLabel;
    Handle<Label> descLabel;
    Handle<Node> numberParentTS;
    Handle<Label> numberLabel;
};

}  // namespace wm
