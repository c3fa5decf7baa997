#pragma once

#include <cstdint>

#include "config/store_unlock_type.h"
#include "items/currency/currency_type.h"

namespace wm {

/// Rules that every store shares.
class StoreTool {
public:
    /// Whether goods with this condition are offered now. An unknown kind of condition is locked.
    static bool IsStoreUnlock(eStoreUnlockType type, std::uint32_t param1);

    /// Whether the player can pay; when not, says so for gold and diamonds.
    static bool CheckCurrencyEnough(eCurrencyType currency, std::uint64_t cost);
};

}  // namespace wm
