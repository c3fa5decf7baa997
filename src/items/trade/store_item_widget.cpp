/*
 * Fills one cell of a store list with goods and a price, and gives it a number to sort by. Init
 * binds the controls, the refresh overloads draw an item or a reward, and Clear empties the cell
 * again. Drawing and clearing both end in SetItemValue, which keeps itemValue and the node's name
 * in step.
 */
#include "items/trade/store_item_widget.h"

#include "config/item_config.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/tips/item_press_ui.h"

namespace wm {
namespace {

constexpr std::uint32_t kRankWeight = 10'000'000;
constexpr std::uint32_t kSortBase = 2'100'000'000;

}  // namespace

void IStoreItemWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    rewardWidget = MakeRef<RewardItemWidget>(BindNode("RwdItemWidget"));
    rewardWidget->SetEnableClicked(false);
    nameLabel = Bind<Label>("NameLabel");
    currencyTypeSprite = Bind<Sprite>("NumberContainer/ItemSprite");
    costLabel = Bind<Label>("NumberContainer/CostLabel");
    limitTitle = BindNode("CanBuyLimitTitleLabel");
    OnClick({}, [this] {
        if (onClickAction) {
            onClickAction();
        }
    });
}

// The click action and the currency sprite are left as they were.
void IStoreItemWidget::Clear() {
    rewardWidget->Clear();
    nameLabel->SetText({});
    costLabel->SetText({});
    limitTitle->SetActive(false);
    SetItemValue(kEmptySortValue);
}

void IStoreItemWidget::refresh(const ItemConfig& item, std::uint32_t price) {
    rewardWidget->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, item.ID, 1));
    nameLabel->SetText(item.Name);
    costLabel->SetText(std::to_string(price));
    SetItemValue(SortValueOf(item));
}

std::uint32_t IStoreItemWidget::SortValueOf(const ItemConfig& item) {
    // Item 301 of rank 3 gives 301 - 30,000,000 + 2,100,000,000 = 2,070,000,301. The unsigned
    // subtraction wraps below zero, and adding the base wraps it back.
    return item.ID - static_cast<std::uint32_t>(item.Rank) * kRankWeight + kSortBase;
}

void IStoreItemWidget::refresh(const Ref<RewardItem>& reward, std::uint32_t price) {
    if (!reward) {
        return;
    }
    rewardWidget->ShowRewardItem(reward);
    nameLabel->SetText(ItemPressUI::GetRewardName(reward));
    costLabel->SetText(std::to_string(price));
    // The same sum as in SortValueOf, with param1 in place of the rank and param2 in place of the
    // ID.
    SetItemValue(reward->param2 - reward->param1 * kRankWeight + kSortBase);
}

void IStoreItemWidget::SetItemValue(std::uint32_t value) {
    itemValue = value;
    SetName(std::to_string(value));
}

}  // namespace wm
