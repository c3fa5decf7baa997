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

void CopyCurrencies(AccountDataInfo& info) {
    using enum eCurrencyType;
    const CurrencyMgr& currencies = CurrencyMgr::Instance();
    info.vipLevel = 1;
    info.gold = currencies.GetCurrencyNumber(eCT_Gold);
    info.diamond = currencies.GetCurrencyNumber(eCT_Diamond);
    info.pvpPoint = currencies.GetCurrencyNumber(eCT_PvpLeaguePoint);
    info.arenaPoint = currencies.GetCurrencyNumber(eCT_ArenaPoint);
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
    PlayerMgr::Instance().OnPlayerInfoChangeAction.Add(this, [this] {
        const PlayerMgr& player = PlayerMgr::Instance();
        gameInfo.roleId = player.GetDBID();
        gameInfo.roleName = player.GetRoleName();
        gameInfo.roleLevel = player.GetLevel();
        gameInfo.roleType = player.GetRoleType();
    });
    CurrencyMgr::Instance().OnCurrencyInfoUpdateAction.Add(this, [this] { CopyCurrencies(gameInfo); });
}

// A game that starts after this one in the process reads its own addresses, and has no role yet.
void GameDataCenter::Release() {
    PlayerMgr::Instance().OnPlayerInfoChangeAction.RemoveAll(this);
    CurrencyMgr::Instance().OnCurrencyInfoUpdateAction.RemoveAll(this);
    gameVersionInfo.reset();
    gameInfo = {};
    gameClientInfo = {};
}

GameVersionInfo& GameDataCenter::GetVersionInfo() {
    InitGameVersionInfo();
    return *gameVersionInfo;
}

bool GameDataCenter::IsStreamResVersionLargeRemoteResVersion() {
    return GetVersionInfo().streamingResVersion >= gameClientInfo.remoteResVersion;
}

void GameDataCenter::SetTRVXPlayerInfo(std::uint64_t roleId, std::string name, std::uint32_t level,
                                       std::uint32_t roleType) {
    gameInfo.roleId = roleId;
    gameInfo.roleName = std::move(name);
    gameInfo.roleLevel = level;
    gameInfo.roleType = static_cast<ePlayerRoleType>(roleType);
}

}  // namespace wm
