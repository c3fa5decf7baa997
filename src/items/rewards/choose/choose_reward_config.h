#pragma once

#include "config/config_mgr_template.h"
#include "items/reward_item.h"

namespace wm {

/// One offer of a reward that the player chooses.
struct ChooseRewardConfig : ConfigBase {
    void LoadByLine() override;

    eRewardItemType getRewardType() const;
    Ref<RewardItem> ToReward(std::uint32_t slot) const;

    std::uint32_t Id = 0;

    /// The first of these three that is not 0 is what is offered.
    std::uint32_t PetItem = 0;
    std::uint32_t PetId = 0;
    std::uint32_t ItemId = 0;
    std::uint32_t ItemNumber = 0;
};

using ChooseRewardConfigMgr = ConfigMgrTemplate<std::uint32_t, ChooseRewardConfig>;

}  // namespace wm
