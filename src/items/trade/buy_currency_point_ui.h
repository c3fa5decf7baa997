#pragma once

#include <cstdint>

#include "items/currency/currency_type.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Label;
class Sprite;

/// Buys units of a point currency for diamonds, at a fixed rate.
class BuyCurrencyPointUI : public TBaseUI<BuyCurrencyPointUI> {
public:
    /// `rate` is diamonds per unit. `confirm` sends the purchase of that many units.
    void Show(eCurrencyType type, std::uint32_t rate, Action<std::uint32_t> confirm);

    /// Changes the number of units, as far as the diamonds go.
    void Calc(int step);
    void Reset() { currentValue = 0; }
    void Refresh();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    std::uint64_t CostOf(int units) const { return std::uint64_t{convertRate} * units; }
    void OnConfirm();

    Handle<Label> currencyLabel;
    Handle<Label> diamondLabel;
    Handle<Label> currentValueLabel;
    Handle<Sprite> currencySprite;

    eCurrencyType currencyType = eCurrencyType::eCT_None;
    std::uint32_t convertRate = 0;
    int currentValue = 0;
    Action<std::uint32_t> confirmAction;
};

}  // namespace wm
