/*
 * Asks for a quantity of whatever an IBuyItemModule offers and hands the confirmed count back to
 * that module. ShowBuyItemModule fills the shared TradePanel and opens the window. The step
 * buttons go through SetBuyNumber, which redraws count and total, and the buy button passes on the
 * count last set there.
 */
#include "items/trade/buy_item_ui.h"

#include <algorithm>

#include "items/trade/buy_item_module.h"
#include "items/trade/trade_panel.h"
#include "ui/trvx_ui_tool.h"

namespace wm {

WM_WINDOW(BuyItemUI);

std::string BuyItemUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void BuyItemUI::ShowBuyItemModule(Ref<IBuyItemModule> module) {
    if (!module || !CheckLoadResource()) {
        return;
    }
    // Stored before SetBuyNumber runs, because that takes the unit price from it.
    buyItemMdl = module;
    panel->ShowGoods(module->GetRewardItem(), module->GetItemName(), module->GetItemOwnNumber(),
                     module->GetItemDesc());
    module->SetCurrencySprite(panel->CurrencySprite());
    SetBuyNumber(1);
    SetVisible(true);
}

void BuyItemUI::SetBuyNumber(int number) {
    constexpr int kMostAtOnce = 999;
    // A request for 1200 becomes 999, and the total is worked out from the capped count.
    buyCnt = std::min(number, kMostAtOnce);
    panel->ShowCount(buyCnt, buyItemMdl->GetPrice());
}

void BuyItemUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    const TradePanel::Paths paths{"BuyCntContainer", "BuyCntContainer/BuyCntLabel",
                                  "CostContainer/IconSprite", "CostContainer/CostNumberLabel"};
    // Stepping down stops at one; only a caller may set less, and then nothing is bought.
    panel = MakeRef<TradePanel>(
        parentGO, paths, [this](int step) { SetBuyNumber(step < 0 && buyCnt <= -step ? 1 : buyCnt + step); });
    OnClick("BuyButton", [this] {
        // A copy, since the module may show another.
        if (const Ref<IBuyItemModule> module = buyItemMdl; module && buyCnt > 0) {
            module->OnBuyButtonClicked(buyCnt);
        }
    });
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

}  // namespace wm
