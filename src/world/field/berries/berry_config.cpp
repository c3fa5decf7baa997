/*
 * Registers the two berry tables and reads the listed columns of each row into its fields.
 */
#include "world/field/berries/berry_config.h"

namespace wm {

WM_CONFIG_TABLE(BerrySoftSoilConfigMgr);
WM_CONFIG_TABLE(BerryPlantConfigMgr);

void BerrySoftSoilConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, SceneId, Position, Rotation, TriggerRange);
}

void BerryPlantConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, Model);
}

}  // namespace wm
