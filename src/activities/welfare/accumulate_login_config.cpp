#include "activities/welfare/accumulate_login_config.h"

namespace wm {

WM_CONFIG_TABLE(AccumulateLoginConfigMgr);

void AccumulateLoginConfig::LoadByLine() {
    WM_READ_COLUMNS(Id, Days);
    rwdCfgMgr.Load(*this);
}

}  // namespace wm
