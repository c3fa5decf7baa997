#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/singleton.h"

namespace wm {

enum class eWebPhpUrlType : int {
    eWPUT_ClientState,
    eWPUT_BackEndUrl,
    eWPUT_Language,
    eWPUT_SdkParam,
    eWPUT_ResUrl,
    eWPUT_GameClientVersionConfig,
    eWPUT_ChannelDownloadUrl,
    eWPUT_SDKBrantChannelStateUrl,
    eWPUT_GameBeforeNotice,
    eWPUT_GameLoginServerInfo,
    eWPUT_GameRecentServerListInfo,
    eWPUT_GameServerListInfo,
    eWPUT_GameRoleInfo,
    eWPUT_GameOrderId,
    eWPUT_SDKLoginVerify,
    eWPUT_ChannelPayNotifyUrl,
    eWPUT_PresentCode,
    eWPUT_RemoteCtrlHotChange,
};

/// The endpoints of the web back end.
class PhpUrlMgr : public Singleton<PhpUrlMgr> {
public:
    /// Needs the version record's channel type. Only the first call counts.
    void Init();

    /// Empty for a kind without a path, and while there is no base address.
    std::string GetPhpUrl(eWebPhpUrlType type) const;
    std::string GetPhpUrlByShortName(std::string_view path) const;

    /// Joins with exactly one slash.
    static std::string Combine(std::string_view first, std::string_view second);

private:
    std::map<eWebPhpUrlType, std::string> urlTypeDict;
};

}  // namespace wm
