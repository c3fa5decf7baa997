/*
 * Loads the league's reward rows and keeps the end of the last two-number range in
 * MAX_RANK_REWARD.
 */
#include "pvp/league/pvp_league_rank_reward_config.h"

namespace wm {

WM_CONFIG_TABLE(PvpLeagueRankRewardConfigMgr);

void PvpLeagueRankRewardConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, RankRange, Grade, Diamond, ItemId, ItemNumber, TitleType, StoreCredit);
    if (RankRange.Count() == 2) {
        MAX_RANK_REWARD = RankRange[1];
    }
}

}  // namespace wm
