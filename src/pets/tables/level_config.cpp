/*
 * Reads one experience curve per row, keyed by its MonsterType.
 */
#include "pets/tables/level_config.h"

namespace wm {

WM_CONFIG_TABLE(LevelConfigMgr);

void LevelConfig::LoadByLine() {
    WM_READ_COLUMNS(MonsterType, Exp);
}

}  // namespace wm
