/*
 * Loads the rows for claim windows and power purchases, and answers lookups on them by clock hour,
 * id order or purchases made today.
 */
#include "items/stamina/stamina_config.h"

#include "core/singleton.h"
#include "net/server_time_mgr.h"

namespace wm {

WM_CONFIG_TABLE(PowerConfigMgr);
WM_CONFIG_TABLE(FatigueConfigMgr);
WM_CONFIG_TABLE(PowerBuyConfigMgr);

void ClaimWindowConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, StartTime, EndTime, CostDiamond);
}

void PowerConfig::LoadByLine() {
    // Without the base call ID and the hours would stay 0, and an EndTime of 0 counts as closed at
    // every hour.
    ClaimWindowConfig::LoadByLine();
    WM_READ_COLUMNS(PowerNumber);
}

void FatigueConfig::LoadByLine() {
    ClaimWindowConfig::LoadByLine();
    WM_READ_COLUMNS(FatigueNumber);
}

void PowerBuyConfig::LoadByLine() {
    DailyPriceConfig::LoadByLine();
    WM_READ_COLUMNS(GetPower);
}

std::uint32_t ClaimHour() {
    // Minutes are dropped, so 13:59 still counts as 13 and a window ending at 14 is open until
    // 14:00.
    return static_cast<std::uint32_t>(ServerTimeMgr::Instance().GetDateTime().Hour());
}

namespace {

// Sorted on first use and kept.
struct SortedPowerWindows : Singleton<SortedPowerWindows> {
    const List<Ref<PowerConfig>> sorted = [] {
        List<Ref<PowerConfig>> windows = PowerConfigMgr::Instance().config.Values();
        windows.Sort([](const Ref<PowerConfig>& a, const Ref<PowerConfig>& b) { return a->ID < b->ID; });
        return windows;
    }();
};

}  // namespace

const List<Ref<PowerConfig>>& PowerConfigTool::GetSortedCfgs() {
    return SortedPowerWindows::Instance().sorted;
}

Ref<PowerBuyConfig> PowerBuyConfigTool::GetPowerConfigByTime(std::uint32_t madeToday) {
    return FindDailyPrice(PowerBuyConfigMgr::Instance(), madeToday);
}

}  // namespace wm
