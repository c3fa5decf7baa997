#pragma once

#include "items/select/item_choice_cell.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Grid;

class ItemGiftBagWidget : public ItemChoiceCell {
private:
    std::string_view IconPath() const override { return "RwdItemButton"; }
};

/// Opens a single gift bag, whose contents it lists in the table's order.
class ItemGiftBagUseUI : public TBaseUI<ItemGiftBagUseUI> {
public:
    /// Does nothing for an item that is no gift bag.
    void ShowGiftBagItem(std::uint32_t itemId);

    /// 0 when nothing is ticked.
    std::uint32_t GetCheckItemId() const;

protected:
    void OnInitUICtrl() override;

private:
    void AddCell(Handle<Node> node);
    bool IsSelectOne() const;
    void onSelectItemAction(ItemChoiceCell& cell);
    void OnConfirm();

    Handle<Grid> uiGrid;
    List<Ref<ItemGiftBagWidget>> itemWidgetList;
    Ref<ItemConfig> giftBag;
};

}  // namespace wm
