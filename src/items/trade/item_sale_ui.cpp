/*
 * Lets the player pick how many of one held item to sell, and sends the sale through ItemMgr.
 * ShowWithItemId sets the item and starts at one, OnStep and SetSaleNumber move the count and
 * redraw the total, and OnSell sends both values and closes the window. An itemId or saleNumber of
 * 0 means that nothing is chosen, the state Clear returns to.
 */
#include "items/trade/item_sale_ui.h"

#include <algorithm>

#include "config/item_config.h"
#include "items/item_mgr.h"
#include "items/reward_item.h"
#include "items/trade/trade_panel.h"
#include "ui/boxes/hints_ui.h"
#include "ui/trvx_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

WM_WINDOW(ItemSaleUI);

std::string ItemSaleUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void ItemSaleUI::ShowWithItemId(std::uint32_t id) {
    const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(id);
    if (!item || !ItemMgr::Instance().IsContain(id) || !CheckLoadResource()) {
        return;
    }
    // SetSaleNumber looks up both stock and price by itemId, so this has to be set first.
    itemId = id;
    panel->ShowGoods(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, id, 1), item->Name,
                     std::to_string(ItemMgr::Instance().GetItemNumber(id)), item->Description);
    SetSaleNumber(1);
    SetVisible(true);
}

void ItemSaleUI::SetSaleNumber(std::uint32_t number) {
    const std::uint32_t held = ItemMgr::Instance().GetItemNumber(itemId);
    if (number == 0 || held == 0) {
        return;
    }
    saleNumber = std::min(number, held);
    panel->ShowCount(saleNumber, ItemConfigMgr::Instance().GetConfig(itemId)->SalePrice);
}

void ItemSaleUI::Clear() {
    itemId = 0;
    saleNumber = 0;
    panel->ClearCount();
}

void ItemSaleUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    const TradePanel::Paths paths{"SaleCntContainer", "SaleCntContainer/SaleCntLabel",
                                  "GetGoldContainer/IconSprite", "GetGoldContainer/GetNumberLabel"};
    panel = MakeRef<TradePanel>(parentGO, paths, Action<int>(this, &ItemSaleUI::OnStep));
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "BuyButton", {this, &ItemSaleUI::OnSell}, MSG_SALE_ITEM_RES,
        [](const Frame&) { HintsUI::Instance().ShowByMsgId("ItemSaleUI_SaleSuccess"); });
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
    // Needs the panel made above, since Clear writes to it.
    Clear();
}

void ItemSaleUI::OnPreClose() {
    TBaseUI::OnPreClose();
    Clear();
}

void ItemSaleUI::OnStep(int step) {
    // Added in 64 bits so that going below zero cannot wrap: 3 with a step of -10 gives -7, which
    // is raised to 1.
    SetSaleNumber(static_cast<std::uint32_t>(std::max<std::int64_t>(std::int64_t{saleNumber} + step, 1)));
}

void ItemSaleUI::OnSell() {
    if (itemId != 0 && saleNumber != 0) {
        ItemMgr::Instance().SaleItem(itemId, saleNumber);
        SetVisible(false);
    }
}

}  // namespace wm
