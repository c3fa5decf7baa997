#include "app/game_data_center.h"

#include <nlohmann/json.hpp>

#include "config/language_mgr.h"
#include "core/client_config.h"
#include "core/local_save.h"
#include "engine/platform/package.h"
#include "items/currency/currency_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

GameVersionInfo ReadBuiltInRecord() {
    GameVersionInfo info;
    info.clientVersion = Package::kVersionName;
    if (const auto text = Package::Read("GameVersionInfo.json")) {
        const auto record = nlohmann::json::parse(*text);
        info.streamingResVersion = record.value("streamingResVersion", info.streamingResVersion);
    }
    return info;
}

void Apply(const ClientConfig& config, GameVersionInfo& info) {
    info.GamePHPURL = config.backEndUrl;
    info.channelType = static_cast<QNSDKEnumChannelType>(config.channelType);
    if (config.platformId > 0) {
        info.platformId = static_cast<QNSDKEnumPlatformID>(config.platformId);
    }
    if (config.channelId > 0) {
        info.channelId = static_cast<std::uint32_t>(config.channelId);
    }
}

}  // namespace

void GameDataCenter::InitGameVersionInfo() {
    if (gameVersionInfo) {
        return;
    }
    gameVersionInfo = ReadBuiltInRecord();
    Apply(ClientConfig::Current(), *gameVersionInfo);
    if (const std::string saved = LocalSave::GetString(LocalSaveDef::WEB_PHP_URL); !saved.empty()) {
        gameVersionInfo->GamePHPURL = saved;
    }
    LanguageMgr::Instance().Init();
}

void GameDataCenter::Init() {
    PlayerMgr::Instance().OnPlayerInfoChangeAction.Add(this, &GameDataCenter::onPlayerInfoChange);
    CurrencyMgr::Instance().OnCurrencyInfoUpdateAction.Add(this, &GameDataCenter::onCurrencyInfoChange);
}

// A game that starts after this one in the process reads its own addresses, and has no role yet.
void GameDataCenter::Release() {
    PlayerMgr::Instance().OnPlayerInfoChangeAction.Remove(this, &GameDataCenter::onPlayerInfoChange);
    CurrencyMgr::Instance().OnCurrencyInfoUpdateAction.Remove(this, &GameDataCenter::onCurrencyInfoChange);
    gameVersionInfo.reset();
    m_cGameInfo = {};
    m_cGameClientInfo = {};
}

GameVersionInfo& GameDataCenter::GetVersionInfo() {
    InitGameVersionInfo();
    return *gameVersionInfo;
}

bool GameDataCenter::IsStreamResVersionLargeRemoteResVersion() {
    return GetVersionInfo().streamingResVersion >= m_cGameClientInfo.remoteResVersion;
}

void GameDataCenter::SetTRVXPlayerInfo(std::uint64_t roleId, std::string name, std::uint32_t level,
                                       std::uint32_t roleType) {
    m_cGameInfo.roleId = roleId;
    m_cGameInfo.roleName = std::move(name);
    m_cGameInfo.roleLevel = level;
    m_cGameInfo.roleType = static_cast<ePlayerRoleType>(roleType);
}

void GameDataCenter::onPlayerInfoChange() {
    const PlayerMgr& player = PlayerMgr::Instance();
    m_cGameInfo.roleId = player.GetDBID();
    m_cGameInfo.roleName = player.GetRoleName();
    m_cGameInfo.roleLevel = player.GetLevel();
    m_cGameInfo.roleType = player.GetRoleType();
}

void GameDataCenter::onCurrencyInfoChange() {
    using enum eCurrencyType;
    const CurrencyMgr& currencies = CurrencyMgr::Instance();
    m_cGameInfo.vipLevel = 1;
    m_cGameInfo.gold = currencies.GetCurrencyNumber(eCT_Gold);
    m_cGameInfo.diamond = currencies.GetCurrencyNumber(eCT_Diamond);
    m_cGameInfo.pvpPoint = currencies.GetCurrencyNumber(eCT_PvpLeaguePoint);
    m_cGameInfo.arenaPoint = currencies.GetCurrencyNumber(eCT_ArenaPoint);
}

}  // namespace wm
