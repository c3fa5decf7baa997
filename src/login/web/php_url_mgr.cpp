/*
 * Turns a request kind into a full address: a table filled once gives the path, and the version
 * record gives the base it is joined to. Init has to run before GetPhpUrl, which otherwise finds
 * no path and returns an empty text. The base is read on each call, so a later change takes
 * effect, while the login path stays as the channel type was at Init.
 */
#include "login/web/php_url_mgr.h"

#include "app/game_data_center.h"

namespace wm {
namespace {

const char* LoginVerifyPath(QNSDKEnumChannelType channel) {
    using enum QNSDKEnumChannelType;
    // The range includes both ends and whatever enumerators lie between them, so it depends on
    // their order. Combine supplies the leading slash that these paths lack.
    if (channel >= DREX5 && channel <= OSTREL_IOS) {
        return "api/v1/account-nvb";
    }
    if (channel == SV_IOS) {
        return "api/v1/account-sv-ios";
    }
    return channel == SV ? "api/v1/account-sv-android" : "api/v1/account-brant";
}

}  // namespace

void PhpUrlMgr::Init() {
    if (!urlTypeDict.empty()) {
        return;
    }
    using enum eWebPhpUrlType;
    urlTypeDict = {
        {eWPUT_ClientState, "/api/v1/client-state"},
        {eWPUT_BackEndUrl, "/api/v1/backend-url"},
        {eWPUT_Language, "/api/v1/language"},
        {eWPUT_SdkParam, "/api/v1/sdk-params"},
        {eWPUT_ResUrl, "/api/v1/res-url"},
        {eWPUT_GameClientVersionConfig, "/api/v1/version"},
        {eWPUT_ChannelDownloadUrl, "/api/v1/download-url"},
        {eWPUT_SDKBrantChannelStateUrl, "/api/v1/check-channel"},
        {eWPUT_GameBeforeNotice, "/api/v1/announcements"},
        {eWPUT_GameLoginServerInfo, "/api/v1/login-server"},
        {eWPUT_GameRecentServerListInfo, "/api/v1/player-servers"},
        {eWPUT_GameServerListInfo, "/api/v1/servers"},
        {eWPUT_GameRoleInfo, "/api/v1/role-info"},
        {eWPUT_GameOrderId, "/api/v1/order"},
        {eWPUT_SDKLoginVerify, LoginVerifyPath(GameDataCenter::Instance().GetVersionInfo().channelType)},
        {eWPUT_PresentCode, "/api/v1/present-code"},
        {eWPUT_RemoteCtrlHotChange, "/api/v1/remotectrlhotchange"},
    };
}

std::string PhpUrlMgr::GetPhpUrl(eWebPhpUrlType type) const {
    const auto found = urlTypeDict.find(type);
    return found == urlTypeDict.end() ? "" : GetPhpUrlByShortName(found->second);
}

std::string PhpUrlMgr::GetPhpUrlByShortName(std::string_view path) const {
    const std::string& base = GameDataCenter::Instance().GetVersionInfo().GamePHPURL;
    // Without this test an empty base would give "/api/v1/order", which WebReqMgr would not take
    // for a missing address.
    return base.empty() ? "" : Combine(base, path);
}

std::string PhpUrlMgr::Combine(std::string_view first, std::string_view second) {
    // Slashes go from both sides first: "base//" and "/api/v1/order" give "base/api/v1/order".
    while (first.ends_with('/')) {
        first.remove_suffix(1);
    }
    while (second.starts_with('/')) {
        second.remove_prefix(1);
    }
    return std::string(first).append("/").append(second);
}

}  // namespace wm
