/*
 * Loads the intimacy rows and gives the highest level or the row of one level. The level is the
 * table key, so a row is fetched directly, while the maximum is taken over the rows.
 */
#include "pets/tables/pet_intimacy_config.h"

#include "pets/tables/table_search.h"

namespace wm {

WM_CONFIG_TABLE(PetIntimacyConfigMgr);

void PetIntimacyConfig::LoadByLine() {
    WM_READ_COLUMNS(IntimacyLv, MinValue, MaxValue, ConvertCostDiamond, CostGold, NeedItem, ItemNumber,
                    LockCostItem, LockItemNumber, TotalWeight);
}

std::uint32_t PetIntimacyConfigMgrTool::GetMaxLevel() {
    return LargestOfRows<PetIntimacyConfigMgr>([](const PetIntimacyConfig& row) { return row.IntimacyLv; });
}

Ref<PetIntimacyConfig> PetIntimacyConfigMgrTool::GetByIntimacyLv(std::uint32_t intimacyLv) {
    return PetIntimacyConfigMgr::Instance().GetConfig(intimacyLv, false);
}

}  // namespace wm
