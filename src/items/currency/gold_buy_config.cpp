/*
 * Loads the table of gold purchases and finds the row for the day's next purchase.
 */
#include "items/currency/gold_buy_config.h"

namespace wm {

WM_CONFIG_TABLE(GoldBuyConfigMgr);

void GoldBuyConfig::LoadByLine() {
    DailyPriceConfig::LoadByLine();
    WM_READ_COLUMNS(GetGold);
}

Ref<GoldBuyConfig> GoldBuyConfigTool::GetGoldConfigByTime(std::uint32_t madeToday) {
    return FindDailyPrice(GoldBuyConfigMgr::Instance(), madeToday);
}

}  // namespace wm
