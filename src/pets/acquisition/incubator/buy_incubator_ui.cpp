/*
 * Ties both close controls and the buy button to the same closing action, and writes a fixed price
 * of 100 at each opening.
 */
#include "pets/acquisition/incubator/buy_incubator_ui.h"

#include "engine/gui/label.h"

namespace wm {

WM_WINDOW(BuyIncubatorUI);

void BuyIncubatorUI::OnInitUICtrl() {
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
    CloseOnClick("BuyButton");
}

void BuyIncubatorUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    Bind<Label>("PriceContainer/PriceLabel")->SetText("100");
}

}  // namespace wm
