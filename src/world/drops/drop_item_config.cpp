/*
 * Registers the table of drop items and fills each row from its columns.
 */
#include "world/drops/drop_item_config.h"

#include "config/config_registry.h"

namespace wm {

WM_CONFIG_TABLE(DropItemConfigMgr);

void DropItemConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, Type, SceneId, Position, Model, PickRange, ItemId, ItemNumber, PickSFX);
}

}  // namespace wm
