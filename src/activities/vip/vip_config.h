#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"
#include "config/reward_config_mgr.h"

namespace wm {

/// A VIP level, with its daily allowances.
struct VipConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "VIPType"; }
    void LoadByLine() override;

    /// The highest level in the table.
    static std::uint32_t MAX_VIPTYPE();

    std::uint32_t VIPType = 0;
    RewardConfigMgr rwdCfgMgr;
    float CostRMB = 0;
    std::uint32_t BuyPowerCnt = 0;
    std::uint32_t BuyGoldCnt = 0;

    /// Added to the power that regenerates.
    std::uint32_t PowerUpLimit = 0;
    std::uint32_t ResetEliteNpcCnt = 0;
    std::uint32_t BuyArenaCnt = 0;
    std::uint32_t FreeRefreshStore = 0;
    std::uint32_t DetectiveCnt = 0;
    std::uint32_t SnatchCnt = 0;
    std::uint32_t AttrConquestCnt = 0;
    std::uint32_t TownPatrol = 0;
    std::uint32_t HuntingQuickCnt = 0;
    std::uint32_t HuntingCnt = 0;
    std::uint32_t ExpeditionBuyBoxCnt = 0;
};

using VipConfigMgr = ConfigMgrTemplate<std::uint32_t, VipConfig>;

}  // namespace wm
