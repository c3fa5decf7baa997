/*
 * Registers the effect table and fills each record from three columns.
 */
#include "config/effect_config.h"

namespace wm {

WM_CONFIG_TABLE(EffectConfigMgr);

void EffectConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, EffectFolder, EffectName);
}

}  // namespace wm
