/*
 * Declares the panel that a trade window builds over its own node, passing in the paths that
 * differ between windows and a callback for steps, and then drives through ShowGoods and
 * ShowCount.
 */
#pragma once

#include <cstdint>
#include <string>

#include "items/rewards/reward_item_widget.h"
#include "items/widgets/count_steps.h"

namespace wm {

/// The body of the windows that buy and sell: the goods, how many, and the total.
class TradePanel : public UIView {
public:
    // The views own no text, so the strings behind them must last until the constructor returns,
    // as literals do.
    struct Paths {
        std::string_view steps;
        std::string_view countLabel;
        std::string_view currencySprite;
        std::string_view totalLabel;
    };

    TradePanel(Handle<Node> window, const Paths& paths, const Action<int>& onStep);

    void ShowGoods(Ref<RewardItem> goods, std::string name, std::string owned, std::string description);
    void ShowCount(std::int64_t count, std::int64_t unitPrice);
    // Empties the count alone; the total keeps its text.
    void ClearCount();
    Handle<Sprite> CurrencySprite() const { return currencySprite; }

private:
    RewardItemWidget rwdItemWidget;
    CountSteps steps;
    Handle<Label> nameLabel;
    Handle<Label> ownNumberLabel;
    Handle<Label> descLabel;
    Handle<Label> countLabel;
    Handle<Sprite> currencySprite;
    Handle<Label> totalCostLabel;
};

}  // namespace wm
