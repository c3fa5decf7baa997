/*
 * Loads the promotion rows; the degree is itself the table key, so the lookup goes by key and
 * needs no search.
 */
#include "pets/tables/pet_advanced_promotion_config.h"

namespace wm {

WM_CONFIG_TABLE(PetAdvancedPromotionConfigMgr);

void PetAdvancedPromotionConfig::LoadByLine() {
    WM_READ_COLUMNS(AdvancedLevel, LastPromotionDegree, NextPromotionDegree, TotalWeight);
}

Ref<PetAdvancedPromotionConfig> PetAdvancedPromotionConfigTool::GetPetAdvancedPromotionCfgPtr(
    std::uint32_t degree) {
    return PetAdvancedPromotionConfigMgr::Instance().GetConfig(degree, false);
}

}  // namespace wm
