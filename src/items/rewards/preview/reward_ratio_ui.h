#pragma once

#include "items/rewards/preview/reward_preview_data.h"
#include "ui/framework/base_ui.h"

namespace wm {

/// The odds of each rarity of a capsule machine.
class RewardRatioUI : public TBaseUI<RewardRatioUI> {
public:
    void ShowUI(const RewardPreviewTabs& tabs, eActivityType type);

    /// The weights run from the highest grade, 5, down to 1. Only the first five tabs are listed.
    void ShowWeighted(const RewardPreviewTabs& tabs, const List<int>& categoryWeights);

protected:
    void OnInitUICtrl() override;
};

}  // namespace wm
