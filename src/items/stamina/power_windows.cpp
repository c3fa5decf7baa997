/*
 * Shows how power regenerates and sells more of it for diamonds. PowerInfoUI copies PowerMgr's
 * values into a StaminaInfoWidget, on the base's clock and on PowerMgr's events. BuyPowerUI takes
 * its count and price from the day's purchases, checks the limits on confirmation and leaves the
 * request to PowerMgr.
 */
#include "items/stamina/power_windows.h"

#include "activities/vip/vip_config.h"
#include "items/currency/daily_offer_widget.h"
#include "items/stamina/power_mgr.h"
#include "items/stamina/stamina_config.h"
#include "pets/tables/character_config.h"
#include "ui/trvx_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

WM_WINDOW(PowerInfoUI);

std::string PowerInfoUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void PowerInfoUI::OnInitUICtrl() {
    info = MakeRef<StaminaInfoWidget>(BindNode("Container"), &CharacterConfig::PowerRestoreInterval,
                                      "PowerInfoUI_PowerFull");
    CloseOnClick("BlurButton");
}

void PowerInfoUI::OnPreOpen() {
    // Subscribed only while open, so that a sync is shown at once instead of at the next second.
    // OnPreClose has to remove both, or Refresh would run on a closed window.
    PowerMgr::Instance().OnPowerInfoSyncAction.Add(this, &PowerInfoUI::Refresh);
    PowerMgr::Instance().OnPowerTimeFreshAction.Add(this, &PowerInfoUI::Refresh);
    TStaminaInfoUI::OnPreOpen();
}

void PowerInfoUI::OnPreClose() {
    TStaminaInfoUI::OnPreClose();
    PowerMgr::Instance().OnPowerInfoSyncAction.RemoveAll(this);
    PowerMgr::Instance().OnPowerTimeFreshAction.RemoveAll(this);
}

void PowerInfoUI::Refresh() {
    const PowerMgr& power = PowerMgr::Instance();
    info->Refresh({.value = power.GetCurPowerValue(),
                   .most = power.GetMaxPowerValue(),
                   .secondsToNext = power.GetAddPowerLeftTime(),
                   .boughtToday = power.GetTodayBuyCnt()});
}

WM_WINDOW(BuyPowerUI);

std::string BuyPowerUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void BuyPowerUI::Init() {
    BaseUI::Init();
    PowerMgr::Instance().OnBuyPowerResAction.Add(this, [this](const Ref<MSG::MsgPowerBuyRes>&) {
        // This listener lives from Init to Release, but offer is null until OnInitUICtrl has run,
        // so a reply is ignored unless the window is up.
        if (IsVisible()) {
            Refresh();
        }
    });
}

void BuyPowerUI::Release() {
    BaseUI::Release();
    PowerMgr::Instance().OnBuyPowerResAction.RemoveAll(this);
}

void BuyPowerUI::OnInitUICtrl() {
    offer = MakeRef<DailyOfferWidget>(parentGO, "PowerContainer/NumberLabel");
    CloseOnClick("BlurButton");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "ConfirmButton", {this, &BuyPowerUI::OnConfirm}, MSG_POWER_BUY_RES);
}

void BuyPowerUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    Refresh();
}

void BuyPowerUI::Refresh() {
    const std::uint32_t allowed = DailyOffer::Allowed(&VipConfig::BuyPowerCnt);
    offer->SetCount(DailyOffer::Left(allowed, PowerMgr::Instance().GetTodayBuyCnt()), allowed);
    // Without a price row the count is still updated and the former price stays.
    if (const Ref<PowerBuyConfig> row = PowerMgr::Instance().GetCurPowerBuyCfg()) {
        offer->SetOffer(row->CostDiamond, row->GetPower);
    }
}

// The checks run from the power limit to the daily count to the diamonds, and the first that fails
// ends the attempt. With 3 purchases allowed, a count of 2 goes on and a count of 3 is reported as
// used up. A missing price row sends nothing.
void BuyPowerUI::OnConfirm() {
    if (!PowerTool::CheckPlayerPowerLimit()) {
        return;
    }
    const PowerMgr& power = PowerMgr::Instance();
    if (power.GetTodayBuyCnt() >= DailyOffer::Allowed(&VipConfig::BuyPowerCnt)) {
        DailyOffer::ReportUsedUp(&VipConfig::BuyPowerCnt, "BuyPowerUI_NoBuyCnt",
                                 [this] { SetVisible(false); });
        return;
    }
    const Ref<PowerBuyConfig> row = power.GetCurPowerBuyCfg();
    if (row && DailyOffer::CheckDiamonds(row->CostDiamond)) {
        power.BuyPowerReq();
        SetVisible(false);
    }
}

}  // namespace wm
