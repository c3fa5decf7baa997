/*
 * Lets the player pick a number of units and pay for them in diamonds. Show stores the currency,
 * rate and callback, the step buttons change the number through Calc, and OnConfirm hands it to
 * the callback, so the window itself sends nothing.
 */
#include "items/trade/buy_currency_point_ui.h"

#include <algorithm>

#include "activities/vip/vip_tools.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/currency/currency_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/common_ui_tool.h"

namespace wm {
namespace {

// Caps the units of one purchase, and is also the holding at which OnConfirm refuses to buy more.
constexpr int kMostUnits = 999;

std::uint64_t Held(eCurrencyType type) {
    return CurrencyMgr::Instance().GetCurrencyNumber(type);
}

}  // namespace

WM_WINDOW(BuyCurrencyPointUI);

void BuyCurrencyPointUI::Show(eCurrencyType type, std::uint32_t rate, Action<std::uint32_t> confirm) {
    currencyType = type;
    convertRate = rate;
    confirmAction = std::move(confirm);
    // The count and the fields above must be set before SetVisible, since OnPreOpen tests the
    // currency and draws from them.
    Reset();
    SetVisible(true);
}

void BuyCurrencyPointUI::Calc(int step) {
    // From 995 a step of 10 gives 999, and from 5 a step of -10 gives 1. The 0 set by Reset
    // therefore does not come back through the buttons.
    const int units = std::clamp(currentValue + step, 1, kMostUnits);
    // An unaffordable step is dropped whole, not cut down. At a rate of 20, going from 10 to 20
    // units costs 400, so with 399 diamonds the count stays 10 and the charge prompt appears.
    if (Held(eCurrencyType::eCT_Diamond) < CostOf(units)) {
        MessageBoxUI::Instance().ShowMsgBoxUI(
            eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("BuyCurrencyPointUI_3", convertRate),
            [] { VipBuyUITool::ShowCharge(); });
        return;
    }
    currentValue = units;
    Refresh();
}

void BuyCurrencyPointUI::Refresh() {
    CommonUITool::SetCurrencyType(currencySprite, currencyType);
    diamondLabel->SetText(std::to_string(CostOf(currentValue)));
    currencyLabel->SetText(std::to_string(currentValue));
    // Despite its name this label shows the amount already held, while currentValue goes to
    // currencyLabel.
    currentValueLabel->SetText(MsgCfgTool::GetMsgByMsgId("BuyCurrencyPointUI_2") +
                               std::to_string(Held(currencyType)));
}

void BuyCurrencyPointUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    currencyLabel = Bind<Label>("ConvertBody/Currency/Value");
    diamondLabel = Bind<Label>("ConvertBody/Cost/Value");
    currentValueLabel = Bind<Label>("ConvertBody/Current/Label");
    currencySprite = Bind<Sprite>("ConvertBody/Currency/CurrencyType");
    OnClick("ConvertBody/Currency/Plus/One", [this] { Calc(1); });
    OnClick("ConvertBody/Currency/Plus/Ten", [this] { Calc(10); });
    OnClick("ConvertBody/Currency/Minus/One", [this] { Calc(-1); });
    OnClick("ConvertBody/Currency/Minus/Ten", [this] { Calc(-10); });
    OnClick("OkButton", [this] { OnConfirm(); });
    CloseOnClick("CloseButton");
}

void BuyCurrencyPointUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    // Only a currency is bought.
    if (currencyType == eCurrencyType::eCT_None) {
        // The type is eCT_None until Show has set one, so opening the window any other way first
        // closes it again.
        SetVisible(false);
        return;
    }
    Refresh();
}

void BuyCurrencyPointUI::OnConfirm() {
    // Catches a confirmation before any step button was pressed, when the count is still 0.
    if (currentValue < 1) {
        HintsUI::Instance().ShowByMsgId("BuyCurrencyPointUI_0");
    } else if (Held(currencyType) >= kMostUnits) {
        HintsUI::Instance().ShowByMsgId("BuyCurrencyPointUI_1");
    } else {
        confirmAction(currentValue);
        SetVisible(false);
    }
}

}  // namespace wm
