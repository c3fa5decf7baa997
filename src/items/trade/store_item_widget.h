#pragma once

#include <cstdint>

#include "engine/base/ref.h"
#include "ui/framework/list_cell.h"

namespace wm {

class Label;
class RewardItemWidget;
class Sprite;
struct ItemConfig;
struct RewardItem;

/// A cell of a store's list: the goods' icon, name and price. The whole cell is one button.
class IStoreItemWidget : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;

    /// A cell's sort value while it shows nothing.
    static constexpr std::uint32_t kEmptySortValue = 900'000'000;

    /// The sort value that `refresh` gives a cell of the item.
    static std::uint32_t SortValueOf(const ItemConfig& item);

    void SetButtonClicked(Action<> action) { onClickAction = std::move(action); }
    std::uint32_t GetItemValue() const { return itemValue; }

protected:
    /// Also names the cell after its sort value, which lists higher ranks first.
    void refresh(const ItemConfig& item, std::uint32_t price);
    void refresh(const Ref<RewardItem>& reward, std::uint32_t price);

    /// Names the cell after it, so that the list sorts by it.
    void SetItemValue(std::uint32_t value);

    Handle<Sprite> currencyTypeSprite;
    Handle<Node> limitTitle;
    std::uint32_t itemValue = 0;

private:
    Ref<RewardItemWidget> rewardWidget;
    Handle<Label> nameLabel;
    Handle<Label> costLabel;
    Action<> onClickAction;
};

}  // namespace wm
