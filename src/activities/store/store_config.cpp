/*
 * Reads a store good's row from its table, with TabIndex fetched by column name through GetUInt.
 */
#include "activities/store/store_config.h"

namespace wm {

WM_CONFIG_TABLE(StoreConfigMgr);

void StoreConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, ItemId);
    TabIndex = GetUInt("TabIndex");
    WM_READ_COLUMNS(StoreType, Price, DailyRandom, DailyBuyLimit, IsUnlockTalkNpcId, UnlockType, Param1);
}

}  // namespace wm
