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

    /// Keeps the count within what the bag allows, and shows it. Then `ShowItems`.
    void Recount(const ItemExchangeConfig& row);

    /// What the count of exchanges gives and takes, `result` as it stands.
    void ShowItems(const ItemExchangeConfig& row, Ref<RewardItem> result);

    /// So many for each exchange; while none is possible, what a single one would be.
    std::uint32_t ShownNumber(std::uint32_t each) const;

    /// Ignores a count that is not possible.
    void Judgement(std::int64_t count);
    void ResetCount() { currentConvertNumber = 1; }

    /// 0 when the bag allows none.
    std::uint32_t Count() const { return currentConvertNumber; }

private:
    void OnSilentClick(std::string_view path, Action<> action);

    RewardItemWidget leftItem;
    RewardItemWidget rightItem;
    Handle<Label> numberLabel;
    Action<> onCountChanged;
    std::uint32_t currentConvertNumber = 1;
    std::uint32_t maxCanConvertNumber = 1;
};

}  // namespace wm
