/*
 * Lists the bag items that pass the caller's filter and hands back the one confirmed. Show runs
 * the filter once and fixes the sorted id list; a click then only moves the mark, and OnConfirm
 * reports the marked id. Closing by another button reports nothing.
 */
#include "pets/growth/training/sandbag_item_select_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/layout/grid.h"
#include "items/item_mgr.h"
#include "pets/growth/training/sandbag_item_widget.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

WM_WINDOW(SandbagItemSelectUI);

void SandbagItemSelectUI::Show(Callback<bool(std::uint32_t)> filter, Action<std::uint32_t> onChoose) {
    if (!filter || !CheckLoadResource()) {
        return;
    }
    SetVisible(true);
    onItemClick = std::move(onChoose);
    selectItemId = 0;
    itemGrid->RemoveAll();
    itemIds.clear();
    for (const std::uint32_t id : ItemMgr::Instance().GetAllItemInfo().Keys()) {
        if (filter(id)) {
            itemIds.push_back(id);
        }
    }
    itemIds.Sort();
    Refresh(true);
}

void SandbagItemSelectUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    itemGrid = MakeRef<UIGridTemplate<std::uint32_t, SandbagItemWidget>>(
        Bind<Grid>("TopContainer/Scroll View/Grid"), BindNode("TopContainer/ItemWidget"));
    OnClick("ConfirmButton", [this] { OnConfirm(); });
    CloseOnClick("BgContainer/BlurButton");
    CloseOnClick("CloseButton");
}

void SandbagItemSelectUI::Refresh(bool reposition) {
    for (int place = 0; place < itemIds.Count(); ++place) {
        // Cells are keyed by place in the list, not by item id, so a redraw finds the same cells
        // again.
        const Ref<SandbagItemWidget> cell = itemGrid->GetOrAdd(static_cast<std::uint32_t>(place));
        cell->SetOnItemClick({this, &SandbagItemSelectUI::onSelectItem});
        cell->Refresh(itemIds[place]);
        cell->SetSelect(itemIds[place] == selectItemId);
        // Padding to four digits makes text order match list order, with "0010" after "0009".
        cell->SetName(Format("{0:D4}", place + 1));
        cell->SetVisible(true);
    }
    if (reposition) {
        itemGrid->RePositionNow();
        itemGrid->ScrollToStart();
    }
}

void SandbagItemSelectUI::onSelectItem(std::uint32_t id) {
    selectItemId = id;
    // Redraws the marks without moving the scroll position.
    Refresh(false);
}

void SandbagItemSelectUI::OnConfirm() {
    if (selectItemId == 0) {
        MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok,
                                              MsgCfgTool::GetMessage("SandbagItemSelectUI_0"));
        return;
    }
    // Both are copied before the window closes, so the action still runs with the right id even if
    // it opens this window again and Show overwrites the fields.
    const Action<std::uint32_t> onChoose = onItemClick;
    const std::uint32_t chosen = selectItemId;
    SetVisible(false);
    onChoose(chosen);
}

}  // namespace wm
