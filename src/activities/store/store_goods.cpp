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

bool IsOnSale(const StoreConfig& row, std::uint32_t tab) {
    return !row.IsDaily() && row.TabIndex == tab && IsUnlocked(row);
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

bool TabGoods::Refresh(std::uint32_t tab, const MadeGood& made) {
    List<Ref<IStoreItemInfo>> slots;
    List<std::uint32_t> ids;
    for (const Ref<MSG::MsgStoreDailyItemInfo>& daily : StoreMgr::Instance().GetDailyItemInfoList()) {
        const auto good = MakeRef<DailyStoreItemInfo>(daily);
        // A slot that the table lacks has no tab to be listed on.
        if (good->GetStoreConfig() && good->GetStoreConfig()->TabIndex == tab) {
            ids.push_back(good->GetStoreId());
            slots.push_back(good);
        }
    }
    const bool areFixedAsListed = AreFixedAsListed(tab);
    if (areFixedAsListed && ids == slotIds) {
        // The slots' infos are new; the fixed goods stay where they are.
        for (int place = 0; place < slots.Count(); ++place) {
            goods[place] = std::move(slots[place]);
        }
        return true;
    }
    if (!areFixedAsListed) {
        ListFixed(tab, made);
    }
    slots.Append(fixed);
    goods = std::move(slots);
    slotIds = std::move(ids);
    return false;
}

bool TabGoods::AreFixedAsListed(std::uint32_t tab) const {
    const auto& table = StoreConfigMgr::Instance().config;
    if (table.Count() != rows.Count()) {
        return false;
    }
    int place = 0;
    for (const auto& [id, row] : table) {
        const Row& last = rows[place++];
        if (row != last.row || IsOnSale(*row, tab) != last.isOnSale) {
            return false;
        }
    }
    return true;
}

void TabGoods::ListFixed(std::uint32_t tab, const MadeGood& made) {
    rows.clear();
    fixed.clear();
    for (const auto& [id, row] : StoreConfigMgr::Instance().config) {
        const bool isOnSale = IsOnSale(*row, tab);
        rows.push_back({row, isOnSale});
        if (isOnSale) {
            Ref<IStoreItemInfo> good = made ? made(id) : nullptr;
            if (!good || !IsMadeOf(*good, row)) {
                good = MakeRef<ConfigStoreItemInfo>(id);
            }
            fixed.push_back(std::move(good));
        }
    }
}

}  // namespace wm::StoreGoods
