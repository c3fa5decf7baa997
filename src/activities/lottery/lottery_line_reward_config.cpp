/*
 * Sets up the line reward table and loads its rows with their rewards.
 */
#include "activities/lottery/lottery_line_reward_config.h"

namespace wm {

WM_CONFIG_TABLE(LotteryLineRewardConfigMgr);

void LotteryLineRewardConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, Weight);
    rwdCfgMgr.Load(*this);
}

}  // namespace wm
