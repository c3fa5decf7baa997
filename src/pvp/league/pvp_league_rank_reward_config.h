#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"
#include "engine/base/list.h"

namespace wm {

/// A season reward of the league: for a band of final ranks, or, with a grade, for the unranked of that
/// grade.
struct PvpLeagueRankRewardConfig : ConfigBase {
    void LoadByLine() override;

    /// A band is two numbers, the first and the last rank.
    bool IsRankBand() const { return RankRange.Count() == 2 && RankRange[0] != 0; }

    /// The last rank of the last band loaded; the bands come in rising order.
    static inline std::uint32_t MAX_RANK_REWARD = 0;

    std::uint32_t ID = 0;
    List<std::uint32_t> RankRange;
    std::uint32_t Grade = 0;
    std::uint32_t Diamond = 0;
    List<std::uint32_t> ItemId;
    List<std::uint32_t> ItemNumber;
    std::uint32_t TitleType = 0;
    std::uint32_t StoreCredit = 0;
};

class PvpLeagueRankRewardConfigMgr : public ConfigMgrTemplate<std::uint32_t, PvpLeagueRankRewardConfig> {};

}  // namespace wm
