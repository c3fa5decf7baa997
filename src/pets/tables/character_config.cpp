/*
 * Reads the player level table and finds its highest level.
 */
#include "pets/tables/character_config.h"

#include "pets/tables/table_search.h"

namespace wm {

WM_CONFIG_TABLE(CharacterConfigMgr);

void CharacterConfig::LoadByLine() {
    WM_READ_COLUMNS(Lv, Exp, MaxPower, AddPower, PowerRestoreInterval, PowerTopLimit, MaxFatigue, AddFatigue,
                    FatigueRestoreInterval, SpriteMaxLv);
}

std::uint32_t CharacterConfig::MAX_LV() {
    // Taking the largest Lv frees the result from the order of the rows.
    return LargestOfRows<CharacterConfigMgr>([](const CharacterConfig& row) { return row.Lv; });
}

}  // namespace wm
