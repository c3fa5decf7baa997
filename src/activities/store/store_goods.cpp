#include "activities/store/store_goods.h"

#include "activities/store/store_config.h"
#include "activities/store/store_item_info.h"
#include "activities/store/store_mgr.h"
#include "config/item_config.h"
#include "items/trade/store_tool.h"
#include "protocol/activity/store.pb.h"
#include "world/npc/store/npc_store_talk_mgr.h"

namespace wm::StoreGoods {
namespace {

// What a fixed good's info holds is looked up when it is made.
bool IsMadeOf(const IStoreItemInfo& good, const Ref<StoreConfig>& row) {
    const Ref<ItemConfig> item = good.GetItemConfig();
    return good.GetStoreConfig() == row && item && item->ID == row->ItemId;
}

}  // namespace

bool IsUnlocked(const StoreConfig& row) {
    if (!StoreTool::IsStoreUnlock(row.UnlockType, row.Param1)) {
        return false;
    }
    return row.IsUnlockTalkNpcId == 0 ||
           NpcStoreTalkMgr::Instance().IsNpcTalked(eNpcStoreTalkType::eNSTT_Item, row.IsUnlockTalkNpcId);
}

Ref<StoreConfig> FindFixedGood(std::uint32_t itemId) {
    for (const auto& [id, row] : StoreConfigMgr::Instance().config) {
        if (!row->IsDaily() && row->ItemId == itemId && IsUnlocked(*row)) {
            return row;
        }
    }
    return nullptr;
}

List<Ref<IStoreItemInfo>> GoodsOfTab(std::uint32_t tab, const MadeGood& made) {
    List<Ref<IStoreItemInfo>> goods;
    for (const Ref<MSG::MsgStoreDailyItemInfo>& daily : StoreMgr::Instance().GetDailyItemInfoList()) {
        const auto good = MakeRef<DailyStoreItemInfo>(daily);
        // A slot that the table lacks has no tab to be listed on.
        if (good->GetStoreConfig() && good->GetStoreConfig()->TabIndex == tab) {
            goods.push_back(good);
        }
    }
    for (const auto& [id, row] : StoreConfigMgr::Instance().config) {
        if (!row->IsDaily() && row->TabIndex == tab && IsUnlocked(*row)) {
            Ref<IStoreItemInfo> good = made ? made(id) : nullptr;
            if (!good || !IsMadeOf(*good, row)) {
                good = MakeRef<ConfigStoreItemInfo>(id);
            }
            goods.push_back(std::move(good));
        }
    }
    return goods;
}

}  // namespace wm::StoreGoods
