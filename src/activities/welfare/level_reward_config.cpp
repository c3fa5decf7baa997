#include "activities/welfare/level_reward_config.h"

#include "engine/base/pending.h"

namespace wm {

WM_CONFIG_TABLE(LevelRewardConfigMgr);

void LevelRewardConfig::LoadByLine() {
    WM_READ_COLUMNS(Id, Level);
    rwdCfgMgr.Load(*this);
    TolvekItem = GetValueOr<std::uint32_t>("TolvekItem", 0);
}

RewardList LevelRewardConfig::GetRewardItemList(std::uint32_t firstPetCfgId) const {
    RewardList rewards = rwdCfgMgr.GetRewardItemList();
    if (TolvekItem != 0 && firstPetCfgId != 0) {
        Pending("TolvekItemConfig.GetRewardItemByPet");
    }
    return rewards;
}

}  // namespace wm
