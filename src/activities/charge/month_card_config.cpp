/*
 * Reads a month card's row; the reward columns go to rwdCfgMgr.
 */
#include "activities/charge/month_card_config.h"

namespace wm {

WM_CONFIG_TABLE(MonthCardConfigMgr);

void MonthCardConfig::LoadByLine() {
    WM_READ_COLUMNS(CardType, BuyGetDiamond);
    rwdCfgMgr.Load(*this);
}

}  // namespace wm
