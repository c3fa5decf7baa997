/*
 * Fills a clothing row from its table columns, the texts through the language columns.
 */
#include "social/fashion/stylish_config.h"

namespace wm {

WM_CONFIG_TABLE(StylishConfigMgr);

void StylishConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, StylishType, SexType, Param);
    WM_READ_LANG_COLUMNS(Name, Desc);
}

}  // namespace wm
