#include "pets/tables/characteristics_config.h"

namespace wm {

WM_CONFIG_TABLE(CharacteristicsConfigMgr);

void CharacteristicsConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, AddValueType, DelValueType);
    WM_READ_LANG_COLUMNS(Name);
}

}  // namespace wm
