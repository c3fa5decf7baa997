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
    buyItemMdl = module;
    panel->ShowGoods(module->GetRewardItem(), module->GetItemName(), module->GetItemOwnNumber(),
                     module->GetItemDesc());
    module->SetCurrencySprite(panel->CurrencySprite());
    SetBuyNumber(1);
    SetVisible(true);
}

void BuyItemUI::SetBuyNumber(int number) {
    constexpr int kMostAtOnce = 999;
    buyCnt = std::clamp(number, 1, kMostAtOnce);
    panel->ShowCount(buyCnt, buyItemMdl->GetPrice());
}

void BuyItemUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    const TradePanel::Paths paths{"BuyCntContainer", "BuyCntContainer/BuyCntLabel",
                                  "CostContainer/IconSprite", "CostContainer/CostNumberLabel"};
    panel = MakeRef<TradePanel>(parentGO, paths, [this](int step) { SetBuyNumber(buyCnt + step); });
    OnClick("BuyButton", [this] {
        // A copy, since the module may show another.
        if (const Ref<IBuyItemModule> module = buyItemMdl) {
            module->OnBuyButtonClicked(buyCnt);
        }
    });
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

}  // namespace wm
