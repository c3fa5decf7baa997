/*
 * Loads the star steps and finds a given step or its successor.
 */
#include "pets/tables/pet_star_config.h"

#include "pets/tables/table_search.h"

namespace wm {

WM_CONFIG_TABLE(PetStarConfigMgr);

void PetStarConfig::LoadByLine() {
    WM_READ_COLUMNS(Star, SubStar, TotalWeight);
}

Ref<PetStarConfig> PetStarConfigTool::GetStarByCfg(std::uint32_t star, std::uint32_t subStar) {
    return FirstRow<PetStarConfigMgr>(
        [&](const PetStarConfig& row) { return row.Star == star && row.SubStar == subStar; });
}

Ref<PetStarConfig> PetStarConfigTool::GetNextStarByCfg(std::uint32_t star, std::uint32_t subStar) {
    // Tries the next substep, then substep 0 of the next star: after 2/4 comes 2/5 or, failing
    // that, 3/0.
    const Ref<PetStarConfig> next = GetStarByCfg(star, subStar + 1);
    return next ? next : GetStarByCfg(star + 1, 0);
}

}  // namespace wm
