/*
 * Reads a status row into the record's fields of the same names.
 */
#include "config/status_config.h"

namespace wm {

WM_CONFIG_TABLE(StatusConfigMgr);

void StatusConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, StatusType, ExpiredType, ExpiredParam, Param1, Param2);
}

}  // namespace wm
