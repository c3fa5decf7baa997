/*
 * Loads the star steps and finds a step, the one after it, or the last sub-star of a star, for one
 * elemental type.
 */
#include "pets/tables/pet_up_star_lv_config.h"

#include "pets/tables/table_search.h"

namespace wm {

WM_CONFIG_TABLE(PetUpStarLvConfigMgr);

void PetUpStarLvConfig::LoadByLine() {
    WM_READ_COLUMNS(PetType, Star, SubStar, LvLimit, CostGold, NeedPetNumber);
    // A first item below 1 means no item cost: both lists then stay empty.
    if (const List<int> items = GetList<int>("NeedItem"); !items.empty() && items.front() >= 1) {
        WM_READ_COLUMNS(NeedItem, ItemNumber);
    }
}

Ref<PetUpStarLvConfig> PetUpStarLvConfigTool::GetStarByCfg(ePetAttributeType type, std::uint32_t star,
                                                           std::uint32_t subStar) {
    return FirstRow<PetUpStarLvConfigMgr>([&](const PetUpStarLvConfig& row) {
        return row.Star == star && row.SubStar == subStar && row.IsHavePetType(type);
    });
}

Ref<PetUpStarLvConfig> PetUpStarLvConfigTool::GetNextStarCfg(ePetAttributeType type, std::uint32_t star,
                                                             std::uint32_t subStar) {
    // From star 2, sub-star 4, this tries 2/5 and then 3/0. With neither row the result is empty,
    // which marks the last step.
    const Ref<PetUpStarLvConfig> next = GetStarByCfg(type, star, subStar + 1);
    return next ? next : GetStarByCfg(type, star + 1, 0);
}

std::uint32_t PetUpStarLvConfigTool::GetMaxSubStar(ePetAttributeType type, std::uint32_t star) {
    return LargestOfRows<PetUpStarLvConfigMgr>([&](const PetUpStarLvConfig& row) {
        // Rows of other stars or types count as 0, so 0 also comes back when no row matches.
        return row.Star == star && row.IsHavePetType(type) ? row.SubStar : 0;
    });
}

}  // namespace wm
