#pragma once

#include <cstdint>

#include "items/rewards/reward_item_widget.h"

namespace wm {

struct ItemExchangeConfig;

/// What switching and converting share: what is given, what is received, and how many times. The layout style
/// `exchange_pane` fits it.
class ExchangePane : public UIView {
public:
    /// `onCountChanged` is to call `Refresh`.
    ExchangePane(Handle<Node> node, Action<> onCountChanged, Action<> onConvert);

    /// Keeps the count within what the bag allows. `result` is that of a single exchange.
    void Refresh(const ItemExchangeConfig& row, const RewardItem& result);

    /// Ignores a count that is not possible.
    void Judgement(std::int64_t count);
    void ResetCount() { currentConvertNumber = 1; }

    /// 0 when the bag allows none.
    std::uint32_t Count() const { return currentConvertNumber; }

private:
    void OnSilentClick(std::string_view path, Action<> action);
    std::uint32_t ShownNumber(std::uint32_t each) const;

    RewardItemWidget leftItem;
    RewardItemWidget rightItem;
    Handle<Label> numberLabel;
    Action<> onCountChanged;
    std::uint32_t currentConvertNumber = 1;
    std::uint32_t maxCanConvertNumber = 1;
};

}  // namespace wm
