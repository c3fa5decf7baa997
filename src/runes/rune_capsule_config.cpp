#include "runes/rune_capsule_config.h"

namespace wm {

WM_CONFIG_TABLE(RuneCapsuleConfigMgr);

void RuneCapsuleConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, Type, Location, RuneStar, Rare);
}

}  // namespace wm
