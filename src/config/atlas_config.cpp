/*
 * Registers the atlas table and fills its records by column name.
 */
#include "config/atlas_config.h"

namespace wm {

WM_CONFIG_TABLE(AtlasConfigMgr);

void AtlasConfig::LoadByLine() {
    WM_READ_COLUMNS(Id, AtlasName, SpriteName);
}

}  // namespace wm
