#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"

namespace wm {

class TradePanel;

/// Sells some of one item of the bag.
class ItemSaleUI : public TBaseUI<ItemSaleUI> {
public:
    std::string ResourceName() override;

    /// Does nothing for an item that is not held.
    void ShowWithItemId(std::uint32_t id);

    /// At most the number held; 0 is ignored.
    void SetSaleNumber(std::uint32_t number);
    void Clear();

protected:
    void OnInitUICtrl() override;
    void OnPreClose() override;

private:
    void OnStep(int step);
    void OnSell();

    Ref<TradePanel> panel;
    std::uint32_t itemId = 0;
    std::uint32_t saleNumber = 0;
};

}  // namespace wm
