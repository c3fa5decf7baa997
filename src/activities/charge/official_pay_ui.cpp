/*
 * Starts a payment for a configured product. The channel is asked first whether it can pay, then
 * the row is looked up, and only then does the SDK get the product's ID.
 */
#include "activities/charge/official_pay_ui.h"

#include "activities/charge/charge_config.h"
#include "config/msg_cfg_tool.h"
#include "core/debug_log.h"
#include "sdk/channel_mgr.h"
#include "sdk/sdk_mgr.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

// Only logged: what was paid comes from the server.
void OnPayResult(bool success) {
    DebugLog::Log(MsgCfgTool::GetMessage("RPGTopUpWidget_1") + (success ? "True" : "False"));
}

}  // namespace

WM_WINDOW(OfficialPayUI);

void OfficialPayUI::ShowByChargeCfgId(std::uint32_t chargeId) {
    DebugLog::LogFormat("ShowByChargeCfgId -> {0}", chargeId);
    // A refusal stops here with a hint, before chargeCfg is touched.
    if (!ChannelMgr::Instance().IsCanPay()) {
        HintsUI::Instance().ShowByMsgId("ChannelPayForbidden");
        return;
    }
    chargeCfg = ChargeConfigMgr::Instance().GetConfig(chargeId);
    // An unknown ID ends quietly, without a hint or a payment.
    if (!chargeCfg) {
        return;
    }
    SDKMgr::Instance().Pay(chargeCfg->ID, OnPayResult);
}

void OfficialPayUI::OnInitUICtrl() {
    CloseOnClick("BlurButton");
}

}  // namespace wm
