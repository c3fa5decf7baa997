/*
 * Offers the held items that pass the caller's filter and hands the chosen one back. ShowUI stores
 * the callback and fills the grid, which keeps the choice itself, and OnConfirm reads it from
 * there. Each Show of the grid resets the choice, so a pick from an earlier opening cannot be
 * confirmed.
 */
#include "items/select/select_item_ui.h"

#include "config/item_config.h"
#include "items/item_mgr.h"
#include "items/select/item_choice_grid.h"
#include "ui/boxes/hints_ui.h"

namespace wm {

WM_WINDOW(SelectItemUI);

void SelectItemUI::ShowUI(Callback<bool(Ref<ItemConfig>)> isValidFunc, Action<Ref<ItemConfig>> onSelect) {
    if (!isValidFunc || !onSelect || !CheckLoadResource()) {
        return;
    }
    onSelectAction = std::move(onSelect);
    List<ItemChoiceGrid<SelectItemGridWidget>::Entry> entries;
    for (const Ref<ItemConfig>& item : HeldItems(isValidFunc)) {
        entries.emplace_back(item, ItemMgr::Instance().GetItemNumber(item->ID));
    }
    choices->Show(entries, true);
    SetVisible(true);
}

void SelectItemUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    choices = MakeRef<ItemChoiceGrid<SelectItemGridWidget>>(BindNode("TopContainer"));
    OnClick("ConfirmButton", [this] { OnConfirm(); });
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void SelectItemUI::OnPreClose() {
    TBaseUI::OnPreClose();
    onSelectAction = nullptr;
}

void SelectItemUI::OnConfirm() {
    // Without a choice the window stays open and keeps its callback, so the player can pick and
    // confirm again.
    if (!choices->Chosen()) {
        HintsUI::Instance().ShowByMsgId("SelectItemUI_NoSelectItem");
        return;
    }
    // The callback runs before the window closes, because OnPreClose clears it.
    onSelectAction(choices->Chosen());
    SetVisible(false);
}

}  // namespace wm
