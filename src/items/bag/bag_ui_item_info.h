#pragma once

#include <cstdint>

#include "protocol/pets/item.pb.h"

namespace wm {

enum class eBagUIItemType : int { eBUIIT_Item = 1, eBUIIT_Bike = 2 };

/// An entry of the bag's lists.
struct BagUIItemInfo {
    /// Its key in a list, which no entry of another type shares.
    std::uint32_t GetValue() const {
        constexpr std::uint32_t kKeysPerType = 100'000'000;
        const std::uint32_t id = itemType == eBagUIItemType::eBUIIT_Item ? itemInfo->itemId : param1;
        return id + static_cast<std::uint32_t>(itemType) * kKeysPerType;
    }

    eBagUIItemType itemType = eBagUIItemType::eBUIIT_Item;
    Ref<MSG::MsgItemInfo> itemInfo;

    /// A bike's id.
    std::uint32_t param1 = 0;
};

}  // namespace wm
