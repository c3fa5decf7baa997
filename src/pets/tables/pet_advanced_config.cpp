/*
 * Loads the degree rows, finds the one that fits a pet, and tells how much its items add to a
 * stat. A species id is resolved through PetConfigMgr to its first elemental type, and that type
 * with the degree selects the row. The stat sum then looks up the items of such a row in
 * ItemConfigMgr.
 */
#include "pets/tables/pet_advanced_config.h"

#include "config/item_config.h"
#include "engine/base/checked.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/table_search.h"

namespace wm {

WM_CONFIG_TABLE(PetAdvancedConfigMgr);

void PetAdvancedConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, PetType, AdvancedLevel, LevelLimit, StarLimit, CostGold, Quality, SubLevel);
    constexpr int kItemColumns = 6;
    for (int number = 1; number <= kItemColumns; ++number) {
        // Columns that read 0 are dropped, so an index in ItemId need not match the column number.
        if (const auto item = GetValue<std::uint32_t>(Format("Item{0}", number))) {
            ItemId.push_back(item);
        }
    }
}

std::uint32_t PetAdvancedConfig::MAX_ADVANCED_LEVEL() {
    return LargestOfRows<PetAdvancedConfigMgr>(
        [](const PetAdvancedConfig& row) { return row.AdvancedLevel; });
}

Ref<PetAdvancedConfig> PetAdvancedConfigTool::GetPetAdvancedConfig(ePetAttributeType type,
                                                                   std::uint32_t degree) {
    return FirstRow<PetAdvancedConfigMgr>([&](const PetAdvancedConfig& row) {
        return row.AdvancedLevel == degree && row.PetType.Contains(type);
    });
}

Ref<PetAdvancedConfig> PetAdvancedConfigTool::GetBySpecies(std::uint32_t petCfgId, std::uint32_t degree) {
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(petCfgId);
    return species ? GetPetAdvancedConfig(species->FirstType(), degree) : nullptr;
}

std::uint32_t PetAdvancedConfigTool::GetPetAdvancedCfgAddPetTypeValue(const Ref<PetAdvancedConfig>& degree,
                                                                      ePetValueType stat) {
    // Lets a caller pass on the result of a search that found no row.
    if (!degree) {
        return 0;
    }
    std::uint32_t sum = 0;
    for (const std::uint32_t itemId : degree->ItemId) {
        const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId);
        // Param1 names the stat and Param2 the amount. Two matching items with 10 and 15 give 25;
        // an unknown item adds nothing.
        if (item && Truncate(item->Param1) == static_cast<int>(stat)) {
            sum += Truncate<std::uint32_t>(item->Param2);
        }
    }
    return sum;
}

}  // namespace wm
