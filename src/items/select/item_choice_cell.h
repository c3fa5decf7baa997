#pragma once

#include <cstdint>

#include "items/reward_item.h"
#include "ui/framework/list_cell.h"

namespace wm {

class RewardItemWidget;
struct ItemConfig;

/// An item to choose: its icon, which explains itself on a long press, and a check mark.
class ItemChoiceCell : public IGridItemValue {
public:
    using OnSelect = Action<ItemChoiceCell&>;

    void Init(Handle<Node> node) override;
    void Clear() override;

    /// Unchecks the cell, and names it so that higher ranks, and then lower ids, sort first.
    void Refresh(Ref<ItemConfig> item, std::uint32_t number, OnSelect onSelect);

    void SetCheck(bool checked) { checkSprite->SetActive(checked); }
    bool IsCheck() const { return checkSprite->ActiveSelf(); }
    const Ref<ItemConfig>& GetItemConfig() const { return itemCfg; }

protected:
    virtual std::string_view IconPath() const { return "RwdItemWidget"; }

    Ref<RewardItemWidget> rwdItemWidget;

private:
    Handle<Node> checkSprite;
    Ref<ItemConfig> itemCfg;
    OnSelect onSelectItemAction;
};

/// The rows of the bag's items that pass the filter, or all without one. An unknown item is logged.
List<Ref<ItemConfig>> HeldItems(const Callback<bool(Ref<ItemConfig>)>& filter);

/// What a gift bag holds. An unknown item or a missing number is logged and left out.
List<std::pair<Ref<ItemConfig>, std::uint32_t>> GiftBagContents(const ItemConfig& giftBag);

}  // namespace wm
