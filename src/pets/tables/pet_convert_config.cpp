/*
 * Loads conversion rows and finds the one for a species and an item. Both must match, so one
 * species can have several rows, each with its own item.
 */
#include "pets/tables/pet_convert_config.h"

#include "pets/tables/table_search.h"

namespace wm {

WM_CONFIG_TABLE(PetConvertConfigMgr);

void PetConvertConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, PetId, ConvertPetId, ConverItemId);
}

Ref<PetConvertConfig> PetConvertConfigTool::GetCfgByPetIdAndItemId(std::uint32_t petCfgId,
                                                                   std::uint32_t convertItemId) {
    return FirstRow<PetConvertConfigMgr>([&](const PetConvertConfig& row) {
        return row.PetId == petCfgId && row.ConverItemId == convertItemId;
    });
}

}  // namespace wm
