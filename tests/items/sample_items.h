/*
 * Builds item and balance syncs from lists of pairs and delivers them as if the server had sent
 * them, so a test can set what the player owns in one call.
 */
#pragma once

#include "items/currency/currency_type.h"
#include "protocol/pets/item.pb.h"
#include "protocol/system/currency.pb.h"
#include "support/game/wire.h"

namespace wm::test {

/// Syncs items, as id and number.
inline void SyncItems(const List<std::pair<std::uint32_t, std::uint32_t>>& counts) {
    MSG::MsgItemSync sync;
    for (const auto& [itemId, number] : counts) {
        const auto info = MakeRef<MSG::MsgItemInfo>();
        info->itemId = itemId;
        // The item's count travels in the overlap field.
        info->overlap = number;
        sync.itemInfo.push_back(info);
    }
    Deliver(MSG_ITEM_SYNC, sync);
}

// Sends the pairs in order in a single message; an empty list still delivers one, without entries.
inline void SyncBalances(const List<std::pair<eCurrencyType, std::uint64_t>>& balances) {
    MSG::MsgCurrencyNumberSync sync;
    for (const auto& [type, number] : balances) {
        const auto balance = MakeRef<MSG::MsgCurrencyNumber>();
        balance->type = static_cast<std::uint32_t>(type);
        balance->number = number;
        sync.currencyNumber.push_back(balance);
    }
    Deliver(MSG_CURRENCY_NUMBER_SYNC, sync);
}

}  // namespace wm::test
