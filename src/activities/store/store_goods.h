#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace wm {

class IStoreItemInfo;
struct StoreConfig;

/// Which goods of the store are on sale.
namespace StoreGoods {

/// Its gym and NPC locks are open.
bool IsUnlocked(const StoreConfig& row);

/// The first fixed good on sale that sells the item, or none.
Ref<StoreConfig> FindFixedGood(std::uint32_t itemId);

/// A fixed good's info made before, by its store id, or none.
using MadeGood = std::function<Ref<IStoreItemInfo>(std::uint32_t storeId)>;

/// The goods of one tab: today's slots first, then the fixed goods on sale, each in its order. A fixed good
/// that `made` answers for is listed as that info.
class TabGoods {
public:
    /// Lists the tab's goods again; tells whether they are the last listing's, in its order. The fixed goods
    /// are taken from the last listing while nothing wrote to the table since and each of the tab's rows with
    /// locks is on sale or not as it was then: a long tab reopened need not make them again.
    bool Refresh(std::uint32_t tab, const MadeGood& made = {});

    const List<Ref<IStoreItemInfo>>& Goods() const { return goods; }

    /// How many of the goods, from the first, are today's slots.
    int SlotCount() const { return slotIds.Count(); }

private:
    /// A row of the tab with locks at the last listing, and whether it was on sale.
    struct Row {
        Ref<StoreConfig> row;
        bool isOnSale = false;
    };

    bool AreFixedAsListed(std::uint32_t tab) const;
    void ListFixed(std::uint32_t tab, const MadeGood& made);

    std::uint32_t listedTab = 0;
    std::uint64_t listedWrites = 0;
    List<Row> lockedRows;
    List<Ref<IStoreItemInfo>> fixed;
    List<std::uint32_t> slotIds;
    List<Ref<IStoreItemInfo>> goods;
};

}  // namespace StoreGoods

}  // namespace wm
