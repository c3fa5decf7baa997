/*
 * Loads the VIP table, one row of daily allowances and rewards per level.
 */
#include "activities/vip/vip_config.h"

namespace wm {

WM_CONFIG_TABLE(VipConfigMgr);

void VipConfig::LoadByLine() {
    WM_READ_COLUMNS(VIPType, BuyPowerCnt, BuyGoldCnt, PowerUpLimit, ResetEliteNpcCnt, BuyArenaCnt,
                    FreeRefreshStore, DetectiveCnt, SnatchCnt, AttrConquestCnt, TownPatrol, HuntingQuickCnt,
                    HuntingCnt);
    CostRMB = GetLangValue<float>("CostRMB");
    ExpeditionBuyBoxCnt = GetUInt("ExpeditionBuyBoxCnt");
    rwdCfgMgr.Load(*this);
}

// Scans every row, so the order of the table does not matter: levels 1, 3 and 2 give 3. An empty
// table gives 0.
std::uint32_t VipConfig::MAX_VIPTYPE() {
    std::uint32_t highest = 0;
    for (const auto& [level, row] : VipConfigMgr::Instance().config) {
        highest = std::max(highest, level);
    }
    return highest;
}

}  // namespace wm
