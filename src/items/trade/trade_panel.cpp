/*
 * Binds and fills the controls that the buying and selling windows have in common. The owner calls
 * ShowGoods for the item and ShowCount after each change of quantity. Steps go out through onStep,
 * and the panel keeps no count of its own.
 */
#include "items/trade/trade_panel.h"

#include "engine/gui/label.h"
#include "engine/gui/sprite.h"

namespace wm {

TradePanel::TradePanel(Handle<Node> window, const Paths& paths, const Action<int>& onStep)
    : UIView(std::move(window)),
      rwdItemWidget(BindNode("ItemInfoContainer/RwdItemWidget")),
      steps(BindNode(paths.steps), onStep),
      nameLabel(Bind<Label>("ItemInfoContainer/ItemNameLabel")),
      ownNumberLabel(Bind<Label>("ItemInfoContainer/OwnItemContainer/NumberLabel")),
      descLabel(Bind<Label>("ItemInfoContainer/ItemDescLabel")),
      countLabel(Bind<Label>(paths.countLabel)),
      currencySprite(Bind<Sprite>(paths.currencySprite)),
      totalCostLabel(Bind<Label>(paths.totalLabel)) {}

void TradePanel::ShowGoods(Ref<RewardItem> goods, std::string name, std::string owned,
                           std::string description) {
    rwdItemWidget.ShowRewardItem(std::move(goods));
    nameLabel->SetText(std::move(name));
    ownNumberLabel->SetText(std::move(owned));
    descLabel->SetText(std::move(description));
}

void TradePanel::ShowCount(std::int64_t count, std::int64_t unitPrice) {
    // The total grows to the left, and pushes the currency before it.
    constexpr int kCurrencyX = 180;
    countLabel->SetText(std::to_string(count));
    // Multiplied in 64 bits: 999 at 5,000,000 each is 4,995,000,000, more than 32 bits hold.
    totalCostLabel->SetText(std::to_string(count * unitPrice));
    // Has to follow the total's SetText, because it uses the new width: a total 60 wide puts the
    // sprite at x = 120.
    currencySprite->GetNode()->SetLocalPosition({kCurrencyX - totalCostLabel->Width(), 0, 0});
}

void TradePanel::ClearCount() {
    countLabel->SetText("");
}

}  // namespace wm
