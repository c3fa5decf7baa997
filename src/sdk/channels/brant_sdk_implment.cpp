#include "sdk/channels/brant_sdk_implment.h"

#include <nlohmann/json.hpp>

#include "app/game_data_center.h"
#include "core/local_save_def.h"
#include "engine/base/log.h"
#include "sdk/bridge/qn_sdk_protocol_mgrs.h"
#include "sdk/channels/channel_messages.h"
#include "sdk/qn_sdk_logic_mgr.h"

namespace wm {

void BrantSDKImplment::InitSDK(Action<> onFinish, Action<>) {
    QNSDKLogicMgr::Instance().InitSDK(std::move(onFinish));
}

void BrantSDKImplment::Logout() {
    Log::Warning(" BrantSDK logout is in sdk internal, not including in game inside");
    if (GameDataCenter::Instance().GetChannelType() == QNSDKEnumChannelType::DREX5) {
        Login();
    }
}

void BrantSDKImplment::SubmitRoleData(const SDKGameEvent& event) {
    QNSDKMainId004ProtocolMgr::Instance().reqSID005ADGameEvent(event, GameDataCenter::Instance().GameInfo());
}

void BrantSDKImplment::Callback(const std::string&) {
    throw Error("BrantSDKImplment:BrantSDK do not recieve any message");
}

void BrantSDKImplment::onSDKLoginCallBack(Ref<QNSDKReturn_SDKLogin> login) {
    if (!login) {
        return;
    }
    const Json data = JsonTool::ParseObject(login->sdkLoginData);
    const QNSDKEnumChannelType channel = GameDataCenter::Instance().GetChannelType();
    if (channel == QNSDKEnumChannelType::DREX5) {
        SaveMember(data, "accountid", LocalSaveDef::SDK_ACCOUNT_ID);
    } else if (channel == QNSDKEnumChannelType::BRANT_0) {
        SaveMember(data, "uid", LocalSaveDef::SDK_ACCOUNT_ID);
    }
    Verify(login->loginType, login->sdkLoginData);
}

}  // namespace wm
