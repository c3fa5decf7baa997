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

// A fixed good of the tab, on sale once its locks are open.
bool IsOnTab(const StoreConfig& row, std::uint32_t tab) {
    return !row.IsDaily() && row.TabIndex == tab;
}

// A row without locks is on sale for as long as it stands.
bool HasLocks(const StoreConfig& row) {
    return row.UnlockType != eStoreUnlockType::eSUT_None || row.IsUnlockTalkNpcId != 0;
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

// The table's rows stand while nothing wrote to it, so only the tab's locks are asked again.
bool TabGoods::AreFixedAsListed(std::uint32_t tab) const {
    if (tab != listedTab || StoreConfigMgr::Instance().config.Writes() != listedWrites) {
        return false;
    }
    for (const Row& row : lockedRows) {
        if (IsUnlocked(*row.row) != row.isOnSale) {
            return false;
        }
    }
    return true;
}

void TabGoods::ListFixed(std::uint32_t tab, const MadeGood& made) {
    const auto& table = StoreConfigMgr::Instance().config;
    listedTab = tab;
    listedWrites = table.Writes();
    lockedRows.clear();
    fixed.clear();
    for (const auto& [id, row] : table) {
        if (!IsOnTab(*row, tab)) {
            continue;
        }
        const bool isOnSale = IsUnlocked(*row);
        if (HasLocks(*row)) {
            lockedRows.push_back({row, isOnSale});
        }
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
