#include "app/version/update_states.h"

#include "app/game_data_center.h"
#include "app/version/game_version_mgr.h"
#include "core/co_delegator.h"
#include "core/debug_log.h"
#include "core/oriel_utility.h"
#include "hotupdate/hot_fixed_il_ab_mgr.h"
#include "login/web/dov_http_mgr.h"
#include "login/web/web_req_mgr.h"

namespace wm {
namespace {

using enum QNSDKEnumUpdateClientTag;

void AnnounceVersionCheck() {
    GameVersionMgr& versions = GameVersionMgr::Instance();
    const ClientDataInfo& info = GameDataCenter::Instance().GameClientInfo();
    const LoginVersionError result = versions.CompareGameVersion();
    versions.OnCheckLoginVersionAction(result, info.updateClientUrl);
    const bool isPlayerAsked = info.updateClientTag == TIP_UPDATE || info.updateClientTag == FORCE_UPDATE;
    if (NeedsNewClient(result) && !isPlayerAsked) {
        versions.ContinueAsInstalled();
    }
}

void TakeDownloadUrl(const Ref<WebReqRet>& reply) {
    if (!reply || !reply->data) {
        Log::Warning("GetChannelDownloadUrlState no success!");
    } else if (const auto url = reply->GetString("downloadUrl")) {
        GameDataCenter::Instance().SetPHPChannelDownloadUrl(*url);
    } else {
        Log::Warning("GetChannelDownloadUrlState downloadUrl no string");
    }
}

}  // namespace

void CheckClientVersionConfigState::OnEnter() {
    const bool isAnnounced = GameDataCenter::Instance().GameClientInfo().updateClientTag != NOT_UPDATE;
    if (isAnnounced && NeedsNewClient(GameVersionMgr::Instance().CompareGameVersion())) {
        stateMechine->InsertState(MakeRef<GetChannelDownloadUrlState>());
    } else {
        AnnounceVersionCheck();
    }
    Finish();
}

void GetChannelDownloadUrlState::OnEnter() {
    const auto onReply = [this](bool success, const Ref<WebReqRet>& reply) {
        TakeDownloadUrl(success ? reply : nullptr);
        AnnounceVersionCheck();
        Finish();
    };
    WebReqMgr::Instance().Req(eWebPhpUrlType::eWPUT_ChannelDownloadUrl, ChannelParams(), {this, onReply});
}

RemoteCtrlHotChangeState::RemoteCtrlHotChangeState() {
    HotFixedILABMgr::Instance().OnILHotfixedFinishedAction.Add(
        this, [this] { CoDelegator::Coroutine(handle(), this); });
}

Task RemoteCtrlHotChangeState::handle() {
    while (!isEnter) {
        co_await NextFrame();
    }
    afterHandle();
}

void RemoteCtrlHotChangeState::preHandle() {
    GameDataCenter& data = GameDataCenter::Instance();
    const WebParams params{
        {"platform_id", std::to_string(static_cast<int>(data.GetPlatformId()))},
        {"cur_version", data.GetClientVersion()},
        {"client_ip", OrielUtility::GetIP()},
        {"device_languege", std::to_string(OrielUtility::GetSystemLanguage())},
        {"country_name", OrielUtility::GetCountryEnglishName()},
    };
    DovHttpMgr::Instance().RequestString(
        PhpUrlMgr::Instance().GetPhpUrl(eWebPhpUrlType::eWPUT_RemoteCtrlHotChange), params,
        [](const std::optional<std::string>& answer) {
            DebugLog::Log("RemoteCtrlHotChangeState url callback -> " + answer.value_or(""));
        });
}

void RemoteCtrlHotChangeState::OnExit() {
    HotFixedILABMgr::Instance().OnILHotfixedFinishedAction.RemoveAll(this);
}

}  // namespace wm
