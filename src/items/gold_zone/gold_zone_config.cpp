/*
 * Reads a gold zone's row, with the description from the language columns.
 */
#include "items/gold_zone/gold_zone_config.h"

namespace wm {

WM_CONFIG_TABLE(GoldZoneConfigMgr);

void GoldZoneConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, SceneId, CostItem, CostPower, Npc);
    WM_READ_LANG_COLUMNS(Desc);
}

}  // namespace wm
