/*
 * Shows one item icon and passes a click on with the item's id. Init creates the icon widget and
 * binds the marks, so it must run before the other methods.
 */
#include "pets/growth/training/sandbag_item_widget.h"

#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"

namespace wm {

void SandbagItemWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    rewardItemWidget = MakeRef<RewardItemWidget>(parentGO);
    selectSprite = BindNode("SelectSprite");
    maskingSprite = BindNode("MaskingSprite");
    rewardItemWidget->SetBtnClick({this, [this] {
                                       // An empty cell, or one without an action, ignores the
                                       // click.
                                       if (itemId != 0 && onItemClick) {
                                           onItemClick(itemId);
                                       }
                                   }});
    SetSelect(false);
}

void SandbagItemWidget::Clear() {
    IGridItemValue::Clear();
    itemId = 0;
    rewardItemWidget->Clear();
    SetSelect(false);
}

// Leaves the mark as it was, so a caller that reuses the cell must also call SetSelect.
void SandbagItemWidget::Refresh(std::uint32_t id) {
    itemId = id;
    rewardItemWidget->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, id, 1));
    rewardItemWidget->SetNumberVisible(false);
}

void SandbagItemWidget::SetSelect(bool selected) {
    selectSprite->SetActive(selected);
    maskingSprite->SetActive(selected);
}

}  // namespace wm
