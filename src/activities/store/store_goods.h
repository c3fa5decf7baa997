#pragma once

#include <cstdint>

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

/// The goods of one tab: today's slots first, then the fixed goods on sale, each in its order.
List<Ref<IStoreItemInfo>> GoodsOfTab(std::uint32_t tab);

}  // namespace StoreGoods

}  // namespace wm
