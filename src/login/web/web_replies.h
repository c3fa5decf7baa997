#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace wm {

/// One game server as the back end lists it.
struct QNPHPReturn_GameServerInfoItem {
    /// Numbers may come as texts. Throws on one that does not convert.
    void SetData(const nlohmann::ordered_json& object);

    /// The servers that have an id and an address. Anything but an array gives none.
    static List<Ref<QNPHPReturn_GameServerInfoItem>> GetServerList(const nlohmann::ordered_json& array);

    int id = 0;
    int number = 0;
    std::string name;
    std::string ip;
    int port = 0;
    int state = 0;
    bool isRecommend = false;
    bool isEnable = true;
    int player_level = 1;
    std::string player_name;
    int player_head_id = 1;
    int playerVip = 1;
};

struct QNPHPReturn_GameServerInfoList {
    Ref<QNPHPReturn_GameServerInfoItem> getServerInfo(int serverId) const;

    List<Ref<QNPHPReturn_GameServerInfoItem>> allServerInfoList;
};

struct QNPHPReturn_GameRecentServerInfoList {
    int serverCount = 0;
    List<Ref<QNPHPReturn_GameServerInfoItem>> recommendServers;
    List<Ref<QNPHPReturn_GameServerInfoItem>> recentServers;
};

struct QNPHPReturn_GameLoginServerInfo {
    std::string ip;
    int port = 0;
};

struct QNPHPReturn_GameBeforeNoticeItem {
    /// Empty for an element that is not a whole announcement.
    static Ref<QNPHPReturn_GameBeforeNoticeItem> Read(const nlohmann::ordered_json& object);

    std::string title;
    std::string content;
    int type = 0;
};

struct QNPHPReturn_GameOrderId {
    std::string game_order;
};

struct QNPHPReturn_SDKLoginVerify {
    std::string token;
    std::string extra_params;
};

struct WebReqSdkParamRet {
    std::string gameId;
    std::string sdkSecret;
};

enum class QNSDKEnumLoginVerifyCallBackType : int { LOGIN_SUC = 0, LOGIN_FAIL = 1, ACCOUNT_BLOCK = 1000 };

}  // namespace wm
