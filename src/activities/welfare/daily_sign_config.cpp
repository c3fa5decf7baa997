/*
 * Loads the rows of the sign table and the sign chest table, each with its own columns and
 * rewards.
 */
#include "activities/welfare/daily_sign_config.h"

namespace wm {

WM_CONFIG_TABLE(DailySignConfigMgr);
WM_CONFIG_TABLE(DailySignBoxConfigMgr);

void DailySignConfig::LoadByLine() {
    WM_READ_COLUMNS(Id, VipDouble);
    rwdCfgMgr.Load(*this);
}

void DailySignBoxConfig::LoadByLine() {
    WM_READ_COLUMNS(Id, SignDay);
    rwdCfgMgr.Load(*this);
}

}  // namespace wm
