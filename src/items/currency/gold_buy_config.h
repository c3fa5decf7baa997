/*
 * Adds the gold received to the daily price row, and looks rows up by the purchases already made
 * today.
 */
#pragma once

#include "items/currency/daily_price_config.h"

namespace wm {

struct GoldBuyConfig : DailyPriceConfig {
    void LoadByLine() override;

    std::uint32_t GetGold = 0;
};

using GoldBuyConfigMgr = ConfigMgrTemplate<std::uint32_t, GoldBuyConfig>;

namespace GoldBuyConfigTool {

Ref<GoldBuyConfig> GetGoldConfigByTime(std::uint32_t madeToday);

}

}  // namespace wm
