#pragma once

#include <cstdint>
#include <string>

#include "engine/base/callback.h"
#include "login/web/web_replies.h"

// The typed requests to the back end. Unless said otherwise, a failure gives an empty text, list or record.
namespace wm {

struct WebReqBackEndAddr {
    static void Req(Action<const std::string&> callback);
};

struct WebReqLanguage {
    static constexpr int kFailed = -1;

    static void Req(Action<int> callback);
};

struct WebReqSdkParam {
    static void Req(Action<Ref<WebReqSdkParamRet>> callback);
};

struct WebReqResAddr {
    static void Req(Action<const std::string&> callback);
};

struct WebReqBeforceNotice {
    static void Req(Action<const List<Ref<QNPHPReturn_GameBeforeNoticeItem>>&> callback);
};

struct WebReqLoginServerInfo {
    static void Req(Action<Ref<QNPHPReturn_GameLoginServerInfo>> callback);
};

struct WebReqPlayerServers {
    static void Req(Action<Ref<QNPHPReturn_GameRecentServerInfoList>> callback);
};

struct WebReqGameServers {
    static void Req(int areaId, Action<Ref<QNPHPReturn_GameServerInfoList>> callback);
};

struct WebReqGetOrderId {
    static void Req(std::uint32_t productType, std::uint32_t productId, const std::string& extValue,
                    Action<Ref<QNPHPReturn_GameOrderId>> callback);
};

struct WebReqLoginVerify {
    using Handler = Action<QNSDKEnumLoginVerifyCallBackType, Ref<QNPHPReturn_SDKLoginVerify>>;

    /// A failure does not call back: it shows a box that logs out.
    static void Req(int loginType, const std::string& token, const std::string& channelAccountId,
                    const std::string& extValue, Handler callback);
};

struct WebReqGiftCode {
    /// Calls back whatever the outcome, which the player learns from the back end's own message.
    static void Req(const std::string& giftCode, Action<> callback);
};

}  // namespace wm
