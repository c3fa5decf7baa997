#pragma once

#include "items/currency/daily_price_config.h"

namespace wm {

/// The hours of each day in which some stamina can be claimed.
struct ClaimWindowConfig : ConfigBase {
    void LoadByLine() override;

    bool IsOpenAt(std::uint32_t hour) const { return hour >= StartTime && !HasClosedAt(hour); }
    bool HasClosedAt(std::uint32_t hour) const { return hour >= EndTime; }

    std::uint32_t ID = 0;
    std::uint32_t StartTime = 0;
    std::uint32_t EndTime = 0;

    /// For a claim after it has closed.
    std::uint32_t CostDiamond = 0;
};

struct PowerConfig : ClaimWindowConfig {
    void LoadByLine() override;

    std::uint32_t PowerNumber = 0;
};

struct FatigueConfig : ClaimWindowConfig {
    void LoadByLine() override;

    std::uint32_t FatigueNumber = 0;
};

struct PowerBuyConfig : DailyPriceConfig {
    void LoadByLine() override;

    std::uint32_t GetPower = 0;
};

using PowerConfigMgr = ConfigMgrTemplate<std::uint32_t, PowerConfig>;
using FatigueConfigMgr = ConfigMgrTemplate<std::uint32_t, FatigueConfig>;
using PowerBuyConfigMgr = ConfigMgrTemplate<std::uint32_t, PowerBuyConfig>;

/// The hour of the server's clock, in the device's time zone.
std::uint32_t ClaimHour();

/// The first window that has not closed; after the last, tomorrow's first.
template <class Row>
std::uint32_t NearestClaimWindowId(const ConfigTable<std::uint32_t, Row>& table) {
    constexpr std::uint32_t kFirstWindowId = 1;
    for (const auto& [id, window] : table.config) {
        if (!window->HasClosedAt(ClaimHour())) {
            return id;
        }
    }
    return kFirstWindowId;
}

namespace PowerConfigTool {

/// By id. Sorted once, so not to be called before the table has loaded.
const List<Ref<PowerConfig>>& GetSortedCfgs();

}  // namespace PowerConfigTool

namespace PowerBuyConfigTool {

Ref<PowerBuyConfig> GetPowerConfigByTime(std::uint32_t madeToday);

}

}  // namespace wm
