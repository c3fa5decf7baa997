/*
 * Fills each row with its rank, gold cost and needed pet rank.
 */
#include "pets/tables/pet_wash_character_config.h"

namespace wm {

WM_CONFIG_TABLE(PetWashCharacterConfigMgr);

void PetWashCharacterConfig::LoadByLine() {
    WM_READ_COLUMNS(Rank, CostGold, NeedRankPet);
}

}  // namespace wm
