#pragma once

#include <cstdint>
#include <string_view>

#include "items/currency/currency_type.h"
#include "items/reward_item.h"

namespace wm {

/// How a reward that is just an amount, such as gold or experience, looks and is called.
struct AmountKind {
    /// Where the texts are used.
    enum Use : unsigned { kNowhere = 0, kTip = 1, kName = 2, kDescription = 4, kEverywhere = 7 };

    /// Null for what is no amount, or no currency.
    static const AmountKind* Of(eRewardItemType type);
    static const AmountKind* Of(eCurrencyType currency);

    bool IsCurrency() const { return currency != eCurrencyType::eCT_None; }

    eRewardItemType type;
    std::uint32_t rank;
    eCurrencyType currency;
    unsigned uses = kNowhere;
    std::string_view nameKey{};
    std::string_view descriptionKey{};

    /// The picture of what is no currency.
    std::string_view sprite{};
    std::string_view atlas = "UI1Atlas";
};

}  // namespace wm
