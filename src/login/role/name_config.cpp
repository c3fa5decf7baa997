/*
 * Reads each row of the two name tables: a plain ID and a name taken from the language columns.
 */
#include "login/role/name_config.h"

namespace wm {

WM_CONFIG_TABLE(FirstNameConfigMgr);
WM_CONFIG_TABLE(LastNameConfigMgr);

void FirstNameConfig::LoadByLine() {
    WM_READ_COLUMNS(ID);
    WM_READ_LANG_COLUMNS(FirstName);
}

void LastNameConfig::LoadByLine() {
    WM_READ_COLUMNS(ID);
    WM_READ_LANG_COLUMNS(LastName);
}

}  // namespace wm
