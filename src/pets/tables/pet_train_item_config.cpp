/*
 * Loads the training item rows and answers two lookups by scanning them: the first row of a type
 * and pet rank, and the items of one item rank across all rows of a pet rank.
 */
#include "pets/tables/pet_train_item_config.h"

#include "pets/tables/table_search.h"

namespace wm {

WM_CONFIG_TABLE(PetTrainItemConfigMgr);

void PetTrainItemConfig::LoadByLine() {
    WM_READ_COLUMNS(Id, PetType, PetRank, ItemId);
}

Ref<PetTrainItemConfig> PetTrainItemConfigTool::GetByAttributeAndRank(ePetAttributeType type, ePetRank rank) {
    return FirstRow<PetTrainItemConfigMgr>(
        [&](const PetTrainItemConfig& row) { return row.PetType == type && row.PetRank == rank; });
}

List<std::uint32_t> PetTrainItemConfigTool::GetItemIds(ePetRank petRank, int itemRank) {
    List<std::uint32_t> items;
    for (const auto& [id, row] : PetTrainItemConfigMgr::Instance().config) {
        if (row->PetRank != petRank) {
            continue;
        }
        // Item ranks start at 1 and list indexes at 0, so rank 3 reads index 2. A row with only
        // two items is logged and adds nothing.
        if (row->ItemId.HasIndex(itemRank - 1)) {
            items.push_back(row->ItemId[itemRank - 1]);
        } else {
            Log::Error("Training items {0} have none of rank {1}", id, itemRank);
        }
    }
    return items;
}

}  // namespace wm
