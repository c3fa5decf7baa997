/*
 * Gives each back-end request a typed call. A Req assembles its parameters and hands them to Ask
 * with a matching Read function; Ask posts them through WebReqMgr, turns the record into the
 * result and calls back. Read functions signal an unusable reply by throwing, which Ask logs and
 * answers with the failure value. Login verification and gift codes go to WebReqMgr directly,
 * because they treat failure in their own way.
 */
#include "login/web/web_requests.h"

#include <nlohmann/json.hpp>

#include "app/game_data_center.h"
#include "core/debug_log.h"
#include "core/json_tool.h"
#include "core/local_save.h"
#include "login/web/web_req_mgr.h"
#include "sdk/qn_sdk_logic_mgr.h"
#include "ui/boxes/message_box_ui.h"

namespace wm {
namespace {

using enum eWebPhpUrlType;

/// `complaint` is what the log says, after the request's name, when the member is not there.
template <class T>
T Required(std::optional<T> member, const char* complaint) {
    if (!member) {
        throw Error(complaint);
    }
    return *member;
}

/// Posts, and calls back with what `read` makes of the reply, or with `failed` when either goes wrong.
template <class Result, class Argument>
void Ask(const char* name, eWebPhpUrlType type, WebParams params, Result (*read)(const WebReqRet&),
         Action<Argument> callback, Result failed = {}) {
    // The lambda copies what it uses, as the reply may come after Ask has returned. Of the name
    // only the pointer is copied, so it has to be a string literal or live as long.
    WebReqMgr::Instance().Req(type, std::move(params), [=](bool success, Ref<WebReqRet> ret) {
        Result result = failed;
        // A success can still lack a record or its data, and Read functions use ret.data without a
        // test, so all three are checked here.
        if (!success || !ret || !ret->data) {
            DebugLog::LogFormat("{0} no success!", name);
        } else {
            try {
                result = read(*ret);
            } catch (const std::exception& error) {
                DebugLog::LogFormat("{0} {1}", name, error.what());
            }
        }
        // Outside the try, so an exception from the callback is not logged as a bad reply.
        callback(result);
    });
}

// Appends the id at the point of the call, which settles its place in the order sent.
void AddAccount(WebParams& params) {
    params.Set("accountId", LocalSave::GetString(LocalSaveDef::WEB_ACCOUNTID));
}

void AddAccountAndVersion(WebParams& params) {
    AddAccount(params);
    params.Set("version", GameDataCenter::Instance().GetClientVersion());
}

// Yields platformId, channelId, accountId, serverId and playerId, in that order; the caller's own
// parameters follow.
WebParams RoleParams() {
    WebParams params = ChannelParams();
    AddAccount(params);
    params.Set("serverId", std::to_string(GameDataCenter::Instance().GameInfo().ServerId()));
    params.Set("playerId", std::to_string(GameDataCenter::Instance().GameInfo().roleId));
    return params;
}

List<Ref<QNPHPReturn_GameServerInfoItem>> ServersOf(const WebReqRet& ret, const std::string& name) {
    // A missing member becomes a null Json, which GetServerList answers with an empty list, so
    // absence is no failure here.
    return QNPHPReturn_GameServerInfoItem::GetServerList(ret.data->value(name, Json()));
}

std::string ReadBackEndAddr(const WebReqRet& ret) {
    return Required(ret.GetString("backendUrl"), "!webRet.data[backendUrl].IsString");
}

int ReadLanguage(const WebReqRet& ret) {
    return Required(ret.GetInt("languageCode"), "!webRet.data[languageCode].IsInt");
}

Ref<WebReqSdkParamRet> ReadSdkParam(const WebReqRet& ret) {
    const auto result = MakeRef<WebReqSdkParamRet>();
    // Both members are required: if "sdkSecret" is missing, the throw discards the record with the
    // gameId already in it, and the callback gets a null one.
    result->gameId = Required(ret.GetString("gameId"), "!webRet.data[gameId].IsString");
    result->sdkSecret = Required(ret.GetString("sdkSecret"), "!webRet.data[sdkSecret].IsString");
    return result;
}

std::string ReadResAddr(const WebReqRet& ret) {
    return Required(ret.GetString("resUrl"), "!webRet.data[resUrl].IsString");
}

List<Ref<QNPHPReturn_GameBeforeNoticeItem>> ReadNotices(const WebReqRet& ret) {
    const Json* array = JsonTool::Find(*ret.data, "annnouncements");
    // No array fails the request, while an empty one succeeds without notices; the callback gets
    // an empty list either way, and only the log differs.
    if (!array || !array->is_array()) {
        throw Error("1");
    }
    List<Ref<QNPHPReturn_GameBeforeNoticeItem>> notices;
    for (const Json& element : *array) {
        if (const auto notice = QNPHPReturn_GameBeforeNoticeItem::Read(element)) {
            notices.push_back(notice);
        }
    }
    return notices;
}

Ref<QNPHPReturn_GameLoginServerInfo> ReadLoginServer(const WebReqRet& ret) {
    const auto result = MakeRef<QNPHPReturn_GameLoginServerInfo>();
    result->ip = Required(ret.GetString("ip"), "1");
    // The port must be a JSON number here; "9001" as text fails the request.
    result->port = Required(ret.GetInt("port"), "2");
    return result;
}

Ref<QNPHPReturn_GameRecentServerInfoList> ReadPlayerServers(const WebReqRet& ret) {
    const auto result = MakeRef<QNPHPReturn_GameRecentServerInfoList>();
    // Only the count is required; either list may be missing and is then empty.
    result->serverCount = Required(ret.GetInt("serverCount"), "1");
    result->recentServers = ServersOf(ret, "recentServers");
    result->recommendServers = ServersOf(ret, "recommendServers");
    return result;
}

Ref<QNPHPReturn_GameServerInfoList> ReadGameServers(const WebReqRet& ret) {
    // ServersOf would turn a missing "servers" into an empty list, so this test is what makes it a
    // failure with a null record.
    if (!ret.IsContain("servers")) {
        throw Error("q");
    }
    const auto result = MakeRef<QNPHPReturn_GameServerInfoList>();
    result->allServerInfoList = ServersOf(ret, "servers");
    return result;
}

Ref<QNPHPReturn_GameOrderId> ReadOrderId(const WebReqRet& ret) {
    const auto result = MakeRef<QNPHPReturn_GameOrderId>();
    result->game_order = Required(ret.GetString("orderNo"), "!webRet.data[orderNo].IsString");
    return result;
}

// Ends a login that got no token. The record is null after a failed or refused request, so its
// message is read only if there is one; the logout is left to the box's handler.
void ShowVerifyFailure(const Ref<WebReqRet>& ret) {
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, ret ? ret->message : std::string(),
                                          [] { QNSDKLogicMgr::Instance().Logout(); });
}

}  // namespace

void WebReqBackEndAddr::Req(Action<const std::string&> callback) {
    Ask("WebReqBackEndAddr", eWPUT_BackEndUrl, DeviceParams(), ReadBackEndAddr, callback);
}

void WebReqLanguage::Req(Action<int> callback) {
    // Without kFailed the failure value would be int's default 0, which a reply can also hold.
    Ask("WebReqLanguage", eWPUT_Language, DeviceParams(), ReadLanguage, callback, kFailed);
}

void WebReqSdkParam::Req(Action<Ref<WebReqSdkParamRet>> callback) {
    Ask("WebReqSdkParam", eWPUT_SdkParam, DeviceParams(), ReadSdkParam, callback);
}

void WebReqResAddr::Req(Action<const std::string&> callback) {
    Ask("WebReqResAddr", eWPUT_ResUrl, DeviceParams(), ReadResAddr, callback);
}

void WebReqBeforceNotice::Req(Action<const List<Ref<QNPHPReturn_GameBeforeNoticeItem>>&> callback) {
    Ask("WebReqBeforceNotice", eWPUT_GameBeforeNotice, ChannelParams(), ReadNotices, callback);
}

void WebReqLoginServerInfo::Req(Action<Ref<QNPHPReturn_GameLoginServerInfo>> callback) {
    Ask("WebReqLoginServerInfo", eWPUT_GameLoginServerInfo, ChannelParams(), ReadLoginServer, callback);
}

void WebReqPlayerServers::Req(Action<Ref<QNPHPReturn_GameRecentServerInfoList>> callback) {
    WebParams params = ChannelParams();
    AddAccountAndVersion(params);
    Ask("WebReqPlayerServers", eWPUT_GameRecentServerListInfo, params, ReadPlayerServers, callback);
}

void WebReqGameServers::Req(int areaId, Action<Ref<QNPHPReturn_GameServerInfoList>> callback) {
    WebParams params = ChannelParams();
    params.Set("areaId", std::to_string(areaId));
    // Comes after "areaId", so the order sent is platformId, channelId, areaId, accountId,
    // version.
    AddAccountAndVersion(params);
    Ask("WebReqGameServers", eWPUT_GameServerListInfo, params, ReadGameServers, callback);
}

void WebReqGetOrderId::Req(std::uint32_t productType, std::uint32_t productId, const std::string& extValue,
                           Action<Ref<QNPHPReturn_GameOrderId>> callback) {
    WebParams params = RoleParams();
    params.Set("productType", std::to_string(productType));
    params.Set("productId", std::to_string(productId));
    params.Set("extraParams", extValue);
    Ask("WebReqGetOrderId", eWPUT_GameOrderId, params, ReadOrderId, callback);
}

void WebReqLoginVerify::Req(int loginType, const std::string& token, const std::string& channelAccountId,
                            const std::string& extValue, Handler callback) {
    WebParams params = ChannelParams();
    params.Set("loginType", std::to_string(loginType));
    params.Set("token", token);
    params.Set("channelAccountId", channelAccountId);
    params.Set("extraParams", extValue);
    // Ask would call back on failure too and would not pass on the record's message. The success
    // flag can be ignored, since a failure comes with a null record and so without a token.
    WebReqMgr::Instance().Req(eWPUT_SDKLoginVerify, params, [callback](bool, Ref<WebReqRet> ret) {
        const std::optional<std::string> gameToken = ret ? ret->GetString("token") : std::nullopt;
        if (!gameToken) {
            ShowVerifyFailure(ret);
            return;
        }
        const auto result = MakeRef<QNPHPReturn_SDKLoginVerify>();
        result->token = *gameToken;
        callback(QNSDKEnumLoginVerifyCallBackType::LOGIN_SUC, result);
    });
}

void WebReqGiftCode::Req(const std::string& giftCode, Action<> callback) {
    WebParams params = RoleParams();
    params.Set("presentCode", giftCode);
    // A refusal with a message gets here by way of its box, and a failed request gets here as
    // well; with an empty address nothing runs.
    WebReqMgr::Instance().Req(eWPUT_PresentCode, params, [callback](bool, Ref<WebReqRet>) { callback(); });
}

}  // namespace wm
