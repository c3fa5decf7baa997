/*
 * Loads composition recipes and finds one by the item it produces.
 */
#include "pets/tables/pet_advanced_composite_config.h"

#include "pets/tables/table_search.h"

namespace wm {

WM_CONFIG_TABLE(PetAdvancedCompositeConfigMgr);

void PetAdvancedCompositeConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, CompositeItem, CostGold);
    constexpr int kMaterialColumns = 5;
    for (int number = 1; number <= kMaterialColumns; ++number) {
        // A material that reads 0 is skipped together with its amount, so the two lists stay
        // parallel: items 7, 0, 9 give two entries, the second with ItemNumber3.
        if (const auto item = GetValue<std::uint32_t>(Format("NeedItem{0}", number))) {
            NeedItem.push_back(item);
            NeedItemNumber.push_back(GetValue<std::uint32_t>(Format("ItemNumber{0}", number)));
        }
    }
}

Ref<PetAdvancedCompositeConfig> PetAdvancedCompositeConfigTool::GetConfigByComposeCfg(std::uint32_t itemId) {
    return FirstRow<PetAdvancedCompositeConfigMgr>(
        [&](const PetAdvancedCompositeConfig& row) { return row.CompositeItem == itemId; });
}

}  // namespace wm
