/*
 * Loads the point stores' two tables, the refresh rules and the goods, and turns a good's row into
 * the reward that the buy dialog shows.
 */
#include "activities/store/common_store_config.h"

#include "items/reward_item.h"

namespace wm {

WM_CONFIG_TABLE(CommonStoreConfigMgr);
WM_CONFIG_TABLE(CommonStoreItemConfigMgr);

void CommonStoreConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, StoreType, IsCanRefresh, RefreshCostDiamond, RefreshItemNumber);
}

void CommonStoreItemConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, StoreType, CostStorePoint, ItemId, PetId, DayBuyCnt, UnlockConsortiaLevel);
}

// ItemId is tested first, so a row with both ids yields the item. The count is fixed at 1.
Ref<RewardItem> CommonStoreItemConfig::GetRewardItem() const {
    if (ItemId != 0) {
        return MakeRef<RewardItem>(eRewardItemType::eRTT_Item, ItemId, 1);
    }
    if (PetId != 0) {
        return MakeRef<RewardItem>(eRewardItemType::eRTT_Pet, PetId, 1);
    }
    return nullptr;
}

}  // namespace wm
