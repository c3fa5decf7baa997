#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/version/game_version_info.h"
#include "core/singleton.h"
#include "login/account_data_info.h"

namespace wm {

/// The client's identity, for everyone who talks to the outside: its version, the back end's answer to that,
/// and a summary of the role.
class GameDataCenter : public Singleton<GameDataCenter> {
public:
    /// Once: the built-in record, with what the configuration and the saved back-end address say over it.
    void InitGameVersionInfo();

    /// Between these two the role summary follows the player and the currencies.
    void Init();
    void Release();

    GameVersionInfo& GetVersionInfo();
    QNSDKEnumPlatformID GetPlatformId() { return GetVersionInfo().platformId; }
    QNSDKEnumChannelType GetChannelType() { return GetVersionInfo().channelType; }
    std::uint32_t GetChannelId() { return GetVersionInfo().channelId; }
    const std::string& GetClientVersion() { return GetVersionInfo().clientVersion; }

    ClientDataInfo& GameClientInfo() { return m_cGameClientInfo; }
    int GetRemoteResVersion() const { return m_cGameClientInfo.remoteResVersion; }

    /// True when they are equal too.
    bool IsStreamResVersionLargeRemoteResVersion();
    void SetPHPChannelDownloadUrl(std::string url) { m_cGameClientInfo.updateClientUrl = std::move(url); }

    AccountDataInfo& GameInfo() { return m_cGameInfo; }
    void SetTRVXPlayerInfo(std::uint64_t roleId, std::string name, std::uint32_t level,
                           std::uint32_t roleType);

    bool isVestPack = false;

private:
    void onPlayerInfoChange();
    void onCurrencyInfoChange();

    std::optional<GameVersionInfo> gameVersionInfo;
    AccountDataInfo m_cGameInfo;
    ClientDataInfo m_cGameClientInfo;
};

}  // namespace wm
