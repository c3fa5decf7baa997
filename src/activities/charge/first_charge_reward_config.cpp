/*
 * Reads the first-charge reward rows, finds a row by its window tab and keeps the highest charge
 * total ready for callers.
 */
#include "activities/charge/first_charge_reward_config.h"

#include <algorithm>

namespace wm {

WM_CONFIG_TABLE(FirstChargeRewardConfigMgr);

void FirstChargeRewardConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, Tab);
    TotalChargeNumber = GetLangValue<float>("TotalChargeNumber");
    WM_READ_COLUMNS(PetItem);
    ItemId = GetList<std::uint32_t>("ItemId");
    ItemNumber = GetList<std::uint32_t>("ItemNumber");
}

// The first match in table order wins; null means that the tab has no row.
Ref<FirstChargeRewardConfig> FirstChargeRewardConfigMgr::GetConfigByTab(std::uint32_t tab) const {
    for (const auto& [id, row] : config) {
        if (row->Tab == tab) {
            return row;
        }
    }
    return nullptr;
}

void FirstChargeRewardConfigMgr::OnLoaded() {
    // Starts from 0, so totals of 6, 98 and 30 give 98 and an empty table gives 0.
    maxTotalChargeNumber = 0;
    for (const auto& [id, row] : config) {
        maxTotalChargeNumber = std::max(maxTotalChargeNumber, row->TotalChargeNumber);
    }
}

}  // namespace wm
