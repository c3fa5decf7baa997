/*
 * Builds the opening parameters of back-end requests from GameDataCenter and OrielUtility.
 * DeviceParams appends to the result of ChannelParams, so an addition to the shorter set reaches
 * the longer one too, ahead of "version".
 */
#include "login/web/web_params.h"

#include "app/game_data_center.h"
#include "core/oriel_utility.h"

namespace wm {

WebParams ChannelParams() {
    GameDataCenter& data = GameDataCenter::Instance();
    return {{"platformId", std::to_string(static_cast<int>(data.GetPlatformId()))},
            {"channelId", std::to_string(data.GetChannelId())}};
}

WebParams DeviceParams() {
    WebParams params = ChannelParams();
    params.Set("version", GameDataCenter::Instance().GetClientVersion());
    params.Set("ip", OrielUtility::GetIP());
    params.Set("languageCode", std::to_string(OrielUtility::GetSystemLanguage()));
    return params;
}

}  // namespace wm
