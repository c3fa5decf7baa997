/*
 * Fills an ability row, reading its texts through the language columns.
 */
#include "pets/tables/pet_ability_config.h"

namespace wm {

WM_CONFIG_TABLE(PetAbilityConfigMgr);

void PetAbilityConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, FightPower);
    WM_READ_LANG_COLUMNS(Name, Describe);
}

}  // namespace wm
