/*
 * Reads the gift bag rows and finds a species' bag by scanning them, since PetID is not what the
 * table is searched by.
 */
#include "activities/gift/pet_gift_bag_config.h"

namespace wm {

WM_CONFIG_TABLE(PetExclusiveItemConfigMgr);

void PetExclusiveItemConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, PetID, TotalValue);
    // The column's name differs from the field's.
    Read("Item", ItemId);
    WM_READ_COLUMNS(ItemNumber, Price);
}

Ref<PetExclusiveItemConfig> PetExclusiveItemConfigMgr::GetConfigByPetId(std::uint32_t petId) const {
    for (const auto& [id, row] : config) {
        if (row->PetID == petId) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace wm
