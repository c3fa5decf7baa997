/*
 * Shows how many lottery tokens the player holds and the diamonds they would give, and asks
 * LotteryEggMgr to convert them once confirmed. Both figures are read afresh at each Refresh,
 * which runs on opening and on OnTokenConvertSuccess while the window is subscribed.
 */
#include "items/trade/convert_diamond_ui.h"

#include "config/const_value_config.h"
#include "engine/gui/label.h"
#include "items/item_mgr.h"
#include "pets/acquisition/lottery/lottery_egg_mgr.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

std::uint64_t TokensHeld() {
    constexpr std::uint32_t kLotteryToken = 301000;
    return ItemMgr::Instance().GetItemNumber(kLotteryToken);
}

}  // namespace

WM_WINDOW(ConvertDiamondUI);

void ConvertDiamondUI::Refresh() {
    yaojiangquanValue->SetText(std::to_string(TokensHeld()));
    // The rate comes from the constants, so 5 tokens at a rate of 10 would show 50.
    diamondValue->SetText(
        std::to_string(TokensHeld() * ConstValueTool::GetUInValue("LotteryToken_Convert_Diamond")));
}

void ConvertDiamondUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    yaojiangquanValue = Bind<Label>("ConvertBody/Currency1/Value");
    diamondValue = Bind<Label>("ConvertBody/Currency2/Value");
    OnClick("OkButton", [this] { OnConfirm(); });
    CloseOnClick("CloseButton");
}

void ConvertDiamondUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    LotteryEggMgr::Instance().OnTokenConvertSuccess.Add(this, &ConvertDiamondUI::OnTokenConvertSuccess);
    Refresh();
}

void ConvertDiamondUI::OnPreClose() {
    TBaseUI::OnPreClose();
    // Undoes the Add in OnPreOpen, so that reopening does not leave the handler registered twice.
    LotteryEggMgr::Instance().OnTokenConvertSuccess.RemoveAll(this);
}

void ConvertDiamondUI::OnConfirm() {
    if (TokensHeld() == 0) {
        HintsUI::Instance().ShowByMsgId("ConvertDiamondUI_0");
        return;
    }
    LotteryEggMgr::Instance().ConvertLotteryTokenReq();
    SetVisible(false);
}

}  // namespace wm
