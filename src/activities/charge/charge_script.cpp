/*
 * Opens the payment entry point, the purchase state and the product table to scripts. A script can
 * list the products, start a payment by config ID, then subscribe to the charge events to learn
 * the result.
 */
#include "activities/charge/charge_config.h"
#include "activities/charge/charge_mgr.h"
#include "activities/charge/official_pay_ui.h"
#include "engine/script/script_class.h"

namespace wm {

WM_SCRIPT_CLASS(OfficialPayUI) {
    type.Method("ShowByChargeCfgId", &OfficialPayUI::ShowByChargeCfgId);
}

WM_SCRIPT_CLASS(ChargeMgr) {
    type.Method("GetChargeNumber", &ChargeMgr::GetChargeNumber);
    type.Method("GetPayRealCurrencyNumber", &ChargeMgr::GetPayRealCurrencyNumber);
    type.Subscribable("OnChargeInfoAction", &ChargeMgr::OnChargeInfoAction);
    type.Subscribable("OnPaySuccessAction", &ChargeMgr::OnPaySuccessAction);
}

WM_SCRIPT_CLASS(ChargeConfig) {
    type.Static("GetConfigList", [] { return ChargeConfigMgr::Instance().config.Values(); });
    type.ReadOnly("ID", &ChargeConfig::ID);
    type.ReadOnly("Diamond", &ChargeConfig::Diamond);
    type.ReadOnly("Name", &ChargeConfig::Name);
    // Scripts get the enum as a plain number: eCIT_Card gives 2, eCIT_WarTokenVip gives 20.
    type.Method("GetChargeType", [](ChargeConfig& row) { return static_cast<int>(row.ChargeType); });
    type.Method("PriceText", &ChargeConfig::PriceText);
}

}  // namespace wm
