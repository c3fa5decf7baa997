/*
 * Holds the steps that channel classes share when they talk to a publisher's SDK: sending a JSON
 * text through the host, saving members of an answer, describing the role, and getting an order
 * number before a payment. The functions keep no state of their own and read what they need from
 * managers and settings.
 */
#include "sdk/channels/channel_messages.h"

#include <nlohmann/json.hpp>

#include "config/msg_cfg_tool.h"
#include "core/local_save.h"
#include "engine/platform/host_bridge.h"
#include "login/login_mgr.h"
#include "login/process/login_process_module.h"
#include "login/web/php_url_mgr.h"
#include "login/web/reported_role.h"
#include "login/web/web_requests.h"
#include "ui/boxes/hints_ui.h"

namespace wm {

void SdkCallByOriel(const Json& message) {
    if (HostBridge::HasHost()) {
        HostBridge::Call("SdkCallByOriel", JsonTool::Write(message));
    }
}

void SaveMember(const Json& object, const std::string& name, const char* key) {
    // A missing member leaves the former setting in place.
    if (object.contains(name)) {
        LocalSave::SetString(key, JsonTool::GetString(object, name));
    }
}

bool AddRoleData(Json& message, QNSDKEnumADGameEventType eventType) {
    using enum QNSDKEnumADGameEventType;
    // Both tests come before the first write, so a false result leaves the message as it was.
    // Numbers are written as text: level 30 becomes "30".
    if (eventType != GE_LOGINGAMESERVERSUC && eventType != GE_UPLEVEL && eventType != GE_CREATEROLE) {
        return false;
    }
    const auto server = LoginMgr::Instance().GetLoginModule<LoginProcessModule>()->GetSelectGateServerInfo();
    if (!server) {
        return false;
    }
    const ReportedRole role = ReportedRole::Current();
    message["serverId"] = std::to_string(server->id);
    message["roleId"] = std::to_string(role.id);
    message["roleName"] = role.name;
    message["roleLevel"] = std::to_string(role.level);
    return true;
}

void RequestOrder(std::uint32_t gameProductId, Action<const ChargeConfig&, const std::string&> onOrder,
                  Action<> onFailure) {
    const Ref<ChargeConfig> product = ChargeConfigMgr::Instance().GetConfig(gameProductId);
    if (!product) {
        return;
    }
    // The lambda holds copies of the product reference and both callbacks, since the answer can
    // come after this function has returned. An empty order number counts as a failure, like a
    // null reply.
    WebReqGetOrderId::Req(product->ChargePointID, product->ID, "", [=](Ref<QNPHPReturn_GameOrderId> order) {
        if (order && !order->game_order.empty()) {
            onOrder(*product, order->game_order);
            return;
        }
        HintsUI::Instance().ShowString(MsgCfgTool::GetMessage("KZSDKImplment_1"));
        onFailure();
    });
}

std::string PayNotifyUrl() {
    return PhpUrlMgr::Instance().GetPhpUrl(eWebPhpUrlType::eWPUT_ChannelPayNotifyUrl);
}

}  // namespace wm
