#pragma once

#include <cstdint>

#include "items/craft/exchange_pane.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

struct ItemConvertConfig;
struct ItemSynthesisConfig;

/// A result to choose, with its name and description.
class ItemSynthesisSelectItemWidget : public ListCell {
public:
    void Init(Handle<Node> node) override;
    void Refresh(Ref<RewardItem> reward, int index, bool selected, Action<Ref<RewardItem>> onSelect);

    /// One of what the row makes.
    void Refresh(const ItemSynthesisConfig& row, int index, bool selected, Action<Ref<RewardItem>> onSelect);

private:
    Ref<RewardItemWidget> itemWidget;
    Handle<Label> itemName;
    Handle<Label> itemDesc;
    Handle<Node> selectBody;
    int index = -1;
    Action<Ref<RewardItem>> OnSelectAction;
};

/// What is given and received, the count, the cost and the button that converts.
class ItemConvertLeftContainer : public UIView {
public:
    explicit ItemConvertLeftContainer(Handle<Node> node);

    void Refresh(Ref<ItemConvertConfig> row, Ref<RewardItem> result);
    void Refresh();

private:
    std::uint64_t Cost() const;
    void OnConvert();

    ExchangePane exchange;
    Handle<Label> leftItemName;
    Handle<Label> costLabel;
    Handle<Node> costCoin;
    Ref<ItemConvertConfig> convertConfig;
    Ref<RewardItem> selectedReward;
};

/// The results to choose from.
class ItemConvertRightContainer : public UIView {
public:
    explicit ItemConvertRightContainer(Handle<Node> node);

    void Refresh(const List<Ref<RewardItem>>& results, const Ref<RewardItem>& selected,
                 const Action<Ref<RewardItem>>& onSelect);

private:
    UIGridTemplate<int, ItemSynthesisSelectItemWidget> itemList;
};

/// Converts an item into another, or into diamonds.
class ItemConvertUI : public TBaseUI<ItemConvertUI> {
public:
    /// Shows the item's first conversion. One without any is logged.
    void Show(const Ref<ItemConfig>& item);
    void Show(Ref<ItemConvertConfig> row);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnSelect(Ref<RewardItem> result);
    void OnConvertItemAction(std::uint32_t cfgId, std::uint32_t number);

    Ref<ItemConvertLeftContainer> leftContainer;
    Ref<ItemConvertRightContainer> rightContainer;
    Ref<ItemConvertConfig> curItemConvertConfig;
    List<Ref<RewardItem>> rewardItems;
};

}  // namespace wm
