#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"

namespace wm {

/// The price of one of a day's purchases.
struct DailyPriceConfig : ConfigBase {
    void LoadByLine() override { WM_READ_COLUMNS(ID, Time, CostDiamond); }

    std::uint32_t ID = 0;

    /// How many purchases were made before it.
    std::uint32_t Time = 0;
    std::uint32_t CostDiamond = 0;
};

/// Purchases that have no row go by the last of the rows with the largest `Time`. Empty for an empty table.
template <class Row>
Ref<Row> FindDailyPrice(const ConfigTable<std::uint32_t, Row>& table, std::uint32_t madeToday) {
    Ref<Row> latest;
    for (const auto& [id, row] : table.config) {
        if (row->Time == madeToday) {
            return row;
        }
        if (!latest || row->Time >= latest->Time) {
            latest = row;
        }
    }
    return latest;
}

}  // namespace wm
