#pragma once

#include "config/item_enums.h"
#include "items/select/item_choice_cell.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Label;
template <class Cell>
class ItemChoiceGrid;

/// One of a gift bag's contents, with its name.
class SelectMutilItemWidget : public ItemChoiceCell {
public:
    void Refresh(Ref<ItemConfig> item, std::uint32_t number, OnSelect onSelect);
};

/// Opens any number of one gift bag, with the player's choice where the bag offers one.
class SelectMutilItemsUI : public TBaseUI<SelectMutilItemsUI> {
public:
    std::string ResourceName() override;

    /// `WannaSelectId` is the content to choose beforehand, if the bag offers a choice.
    void ShowUI(Ref<ItemConfig> giftBag, std::uint32_t WannaSelectId = 0);

    bool IsSelectOne() const { return IsOfType(eItemType::eIT_GiftBagSelect); }
    bool IsGetRandomly() const { return IsOfType(eItemType::eIT_GiftBagRandom); }
    bool IsGetAllType() const { return IsOfType(eItemType::eIT_GiftBagAll); }

protected:
    void OnInitUICtrl() override;
    void OnPreClose() override;

private:
    bool IsOfType(eItemType type) const;
    std::uint32_t Owned() const;
    void ShowTitle();
    void Preselect(std::uint32_t itemId);
    void SetCount(std::uint32_t count);
    void OnMinus();
    void OnAdd();
    void OnConfirm();

    Ref<ItemChoiceGrid<SelectMutilItemWidget>> contents;
    Ref<RewardItemWidget> gfitBagReward;
    Handle<Label> giftBagName;
    Handle<Label> useCountLabel;
    Handle<Label> titleLabel;

    Ref<ItemConfig> giftItemConfig;
    std::uint32_t selectCount = 1;
};

}  // namespace wm
