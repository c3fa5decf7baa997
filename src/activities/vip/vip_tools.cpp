#include "activities/vip/vip_tools.h"

#include "activities/vip/vip_config.h"
#include "activities/vip/vip_mgr.h"
#include "config/msg_cfg_tool.h"
#include "core/edition.h"
#include "hotupdate/il_object_model.h"
#include "ui/boxes/message_box_ui.h"

namespace wm {

Ref<VipConfig> VipMsgBoxUITool::GetMaxVipCfg() {
    return VipConfigMgr::Instance().GetConfig(VipConfig::MAX_VIPTYPE());
}

bool VipMsgBoxUITool::ShowVipMsgBox(std::uint32_t allowance, std::uint32_t highestAllowance, Action<> onYes) {
    if (allowance >= highestAllowance || Edition::IsVest() || !VipMgr::Instance().GetCurVipCfg()) {
        return false;
    }
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                          MsgCfgTool::GetMsgByMsgId("TodayNoNumber_PayForVip"), [onYes] {
                                              VipBuyUITool::ShowCharge();
                                              onYes();
                                          });
    return true;
}

Handle<BaseUI> VipBuyUITool::ShowCharge() {
    const Ref<BaseUI> window = Edition::IsVest()
                                   ? ILObjectModel::GetSingleInstance<BaseUI>("TRVX.TRVXVipBuyUI", false)
                                   : ILObjectModel::GetSingleInstance<BaseUI>("VipBuyUI");
    if (window) {
        window->SetVisible(true);
    }
    return window;
}

}  // namespace wm
