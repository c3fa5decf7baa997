#pragma once

#include "items/select/item_choice_cell.h"
#include "ui/framework/base_ui.h"

namespace wm {

template <class Cell>
class ItemChoiceGrid;

using SelectItemGridWidget = ItemChoiceCell;

/// Picks one of the bag's items. Closing it tells the caller nothing.
class SelectItemUI : public TBaseUI<SelectItemUI> {
public:
    /// Needs both.
    void ShowUI(Callback<bool(Ref<ItemConfig>)> isValidFunc, Action<Ref<ItemConfig>> onSelect);

protected:
    void OnInitUICtrl() override;
    void OnPreClose() override;

private:
    void OnConfirm();

    Ref<ItemChoiceGrid<SelectItemGridWidget>> choices;
    Action<Ref<ItemConfig>> onSelectAction;
};

}  // namespace wm
