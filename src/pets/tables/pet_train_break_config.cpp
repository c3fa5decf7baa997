/*
 * Loads the rows for breaking out of a training stage and finds one by degree and subdegree, which
 * are compared together because neither alone names a stage.
 */
#include "pets/tables/pet_train_break_config.h"

#include "pets/tables/table_search.h"

namespace wm {

WM_CONFIG_TABLE(PetTrainBreakConfigMgr);

void PetTrainBreakConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, Degree, SubDegree, CostGold, StarLimit);
}

Ref<PetTrainBreakConfig> PetTrainBreakConfigTool::GetByDegree(std::uint32_t degree, std::uint32_t subDegree) {
    return FirstRow<PetTrainBreakConfigMgr>(
        [&](const PetTrainBreakConfig& row) { return row.Degree == degree && row.SubDegree == subDegree; });
}

}  // namespace wm
