/*
 * Fills a reward row with its species and two flags.
 */
#include "pets/tables/pet_item_config.h"

namespace wm {

WM_CONFIG_TABLE(PetItemConfigMgr);

void PetItemConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, IsEgg, PetId, IsShiny);
}

}  // namespace wm
