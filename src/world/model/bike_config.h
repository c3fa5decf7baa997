#pragma once

#include "config/config_mgr_template.h"
#include "config/item_enums.h"

namespace wm {

enum class eRideType : int { eRT_Bike = 1, eRT_SkateBoard };

/// A vehicle that can be ridden.
struct BikeConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::string Name;
    eRideType RideType = eRideType::eRT_Bike;
    eItemRank Rank{};
    std::string Model;
    std::uint32_t CostDiamond = 0;

    /// What a sale gives back.
    std::uint32_t SaleNumber = 0;
    int Atlas = 0;
    std::string Description;
    bool IsSell = false;

    /// Unless 0, the `eActivityType` and the number of the activity during which the shop offers it.
    int AtyTypeOpen = 0;
    std::uint32_t AtyNumberOpen = 0;
};

using BikeConfigMgr = ConfigMgrTemplate<std::uint32_t, BikeConfig>;

}  // namespace wm
