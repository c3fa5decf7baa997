#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

class IBuyItemModule;
class TradePanel;

/// Asks how many to buy, for every store.
class BuyItemUI : public TBaseUI<BuyItemUI> {
public:
    std::string ResourceName() override;

    void ShowBuyItemModule(Ref<IBuyItemModule> module);

    /// Kept within 1 to 999.
    void SetBuyNumber(int number);

protected:
    void OnInitUICtrl() override;

private:
    Ref<TradePanel> panel;
    Ref<IBuyItemModule> buyItemMdl;
    int buyCnt = 0;
};

}  // namespace wm
