/*
 * Fills one row of the vehicle table from its columns, reading any non-zero IsSell number as true.
 */
#include "world/model/bike_config.h"

namespace wm {

WM_CONFIG_TABLE(BikeConfigMgr);

void BikeConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, RideType, Rank, Model, CostDiamond, SaleNumber, Atlas, AtyTypeOpen, AtyNumberOpen);
    WM_READ_LANG_COLUMNS(Name, Description);
    IsSell = GetUInt("IsSell") != 0;
}

}  // namespace wm
