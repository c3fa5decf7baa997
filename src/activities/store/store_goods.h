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
List<Ref<IStoreItemInfo>> GoodsOfTab(std::uint32_t tab, const MadeGood& made = {});

}  // namespace StoreGoods

}  // namespace wm
