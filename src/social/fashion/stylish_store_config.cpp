/*
 * Fills a store offer from its table columns; IsDefault is read as a number, any nonzero value
 * meaning true.
 */
#include "social/fashion/stylish_store_config.h"

namespace wm {

WM_CONFIG_TABLE(StylishStoreConfigMgr);

void StylishStoreConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, StylishId, CostCurrencyType, CostNumber, IsUnlockTalkNpcId, UnlockType, Param1);
    IsDefault = GetUInt("IsDefault") != 0;
}

}  // namespace wm
