/*
 * Answers a good's price, store type and buys left from one of two sources: a record the server
 * sent, or a row of the store table. Both kinds look up their table row once, when built, while
 * the buys left are worked out from StoreMgr's counts at each call.
 */
#include "activities/store/store_item_info.h"

#include "activities/store/store_config.h"
#include "activities/store/store_mgr.h"
#include "config/item_config.h"
#include "protocol/activity/store.pb.h"

namespace wm {

bool IStoreItemInfo::IsBuyCntLimit() const {
    return storeConfig && storeConfig->DailyBuyLimit != 0;
}

std::uint32_t IStoreItemInfo::GetLeftCnt() const {
    if (!storeConfig) {
        return 0;
    }
    const std::uint32_t bought = StoreMgr::Instance().GetDailyItemBuyCnt(GetStoreId());
    // Comparing first keeps the unsigned subtraction from wrapping: with a limit of 5, 3 bought
    // leaves 2, and 7 bought gives 0.
    return bought < storeConfig->DailyBuyLimit ? storeConfig->DailyBuyLimit - bought : 0;
}

// The field good is declared before itemConfig, so it is already set when its itemId is read; the
// record must not be null.
DailyStoreItemInfo::DailyStoreItemInfo(Ref<MSG::MsgStoreDailyItemInfo> record)
    : good(std::move(record)), itemConfig(ItemConfigMgr::Instance().GetConfig(good->itemId)) {
    storeConfig = StoreConfigMgr::Instance().GetConfig(good->id);
}

std::uint32_t DailyStoreItemInfo::GetStoreId() const {
    return good->id;
}

eStoreType DailyStoreItemInfo::GetStoreType() const {
    return static_cast<eStoreType>(good->storeType);
}

std::uint32_t DailyStoreItemInfo::GetPrice() const {
    return good->price;
}

ConfigStoreItemInfo::ConfigStoreItemInfo(std::uint32_t id) : storeId(id) {
    storeConfig = StoreConfigMgr::Instance().GetConfig(id);
    if (storeConfig) {
        itemConfig = ItemConfigMgr::Instance().GetConfig(storeConfig->ItemId);
    }
}

eStoreType ConfigStoreItemInfo::GetStoreType() const {
    return storeConfig ? storeConfig->StoreType : eStoreType::eST_None;
}

std::uint32_t ConfigStoreItemInfo::GetPrice() const {
    return storeConfig ? storeConfig->Price : 0;
}

}  // namespace wm
