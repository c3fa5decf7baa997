/*
 * Loads a level reward row and joins its common rewards with the partner item.
 */
#include "activities/welfare/level_reward_config.h"

namespace wm {

WM_CONFIG_TABLE(LevelRewardConfigMgr);

void LevelRewardConfig::LoadByLine() {
    WM_READ_COLUMNS(Id, Level);
    rwdCfgMgr.Load(*this);
    tolvekItemCfg.Load(*this);
}

RewardList LevelRewardConfig::GetRewardItemList(std::uint32_t firstPetCfgId) const {
    RewardList rewards = rwdCfgMgr.GetRewardItemList();
    // A null item means there is none for this pet, and the list then holds the common rewards
    // without an empty entry.
    if (const Ref<RewardItem> partner = tolvekItemCfg.GetRewardItem(firstPetCfgId)) {
        rewards.push_back(partner);
    }
    return rewards;
}

}  // namespace wm
