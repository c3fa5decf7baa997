/*
 * Carries out the early start-up steps as states, which do their work on entry and finish at once
 * or from a callback. A saved language or saved SDK parameters spare the request, while the
 * version is requested each time its state is entered. Replies go into LocalSave or
 * ClientDataInfo, where later steps find them. Where a step cannot go on without its reply, a
 * failure offers a retry that calls the same request method again.
 */
#include "app/version/back_end_states.h"

#include <utf8cpp/utf8.h>

#include <nlohmann/json.hpp>

#include "app/game_data_center.h"
#include "app/version/agreement_cfg_data.h"
#include "app/version/game_version_mgr.h"
#include "app/version/startup_steps.h"
#include "assets/resource_path.h"
#include "config/language_mgr.h"
#include "core/co_delegator.h"
#include "core/debug_log.h"
#include "core/edition.h"
#include "core/local_save.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/platform/package.h"
#include "login/web/web_req_mgr.h"
#include "login/web/web_requests.h"
#include "ui/boxes/privacy_ui.h"

namespace wm {

// The default form allows a key to be absent from the JSON: its field then stays empty instead of
// causing an exception.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AgreementCfgData, privacyAgrement, userAgreement, copyRights)

namespace {

constexpr float kDownloadTimeoutSeconds = 10;
// Counted from 0, so the header is the second line.
constexpr int kHeaderLine = 1;

ClientDataInfo& ClientInfo() {
    return GameDataCenter::Instance().GameClientInfo();
}

void UseLanguage(int language) {
    LanguageMgr::Instance().SetLanguageType(static_cast<eLanguageType>(language));
}

// An error page with a good status must not replace the texts, which the next start would begin with.
bool HoldsTexts(std::string_view text) {
    const List<std::string> lines = Split(text, '\n');
    // The count must be at least 3. It is tested first, which keeps the index 1 in range: a
    // one-line reply stops at 1 > 2.
    return lines.Count() > kHeaderLine + 1 && lines[kHeaderLine].starts_with("Id\t") &&
           utf8::is_valid(text.begin(), text.end());
}

// What is wrong with the reply; empty once it has been taken over.
std::string_view TakeVersionReply(const Ref<WebReqRet>& reply) {
    if (!reply || !reply->data) {
        return "no success!";
    }
    // All three values are read and checked before the first is stored. A reply with a version but
    // no updateTag returns "2" and leaves the client info untouched.
    const auto latestVersion = reply->GetString("latestVersion");
    const auto updateTag = reply->GetInt("updateTag");
    const auto resNumber = reply->GetInt("resNumber");
    if (!latestVersion) {
        return "1";
    }
    if (!updateTag) {
        return "2";
    }
    if (!resNumber) {
        return "3";
    }
    ClientDataInfo& info = ClientInfo();
    info.newClientVersion = *latestVersion;
    info.updateClientTag = static_cast<QNSDKEnumUpdateClientTag>(*updateTag);
    info.remoteResVersion = *resNumber;
    // This one is optional: without it the earlier address stays, such as the one that
    // RequestResUrl stored.
    info.resUrl = reply->GetString("resUrl").value_or(info.resUrl);
    return {};
}

}  // namespace

void ReadAgreementConfigState::OnEnter() {
    Guard("Agreement.json", [] {
        if (const auto text = Package::Read("Agreement.json")) {
            DebugLog::Log(*text);
            // A text that does not parse throws before the assignment, so the optional stays as it
            // was. While it is unset, as also without a file, IsNoShow is false and
            // PrePrivacyState asks unless an acceptance is saved.
            AgreementCfgDataMgr::agreementCfgData = nlohmann::json::parse(*text).get<AgreementCfgData>();
            DebugLog::Log(nlohmann::json(*AgreementCfgDataMgr::agreementCfgData).dump());
        }
    });
    Finish();
}

void ReqBackEndUrlState::OnEnter() {
    StartupSteps::CheckBackEndUrl({this, &IState::Finish});
}

void ReqLanguageCfgState::OnEnter() {
    // 0 means that nothing is saved. Replies below 1 are refused in Request, so this state never
    // saves a 0 itself.
    if (const int saved = LocalSave::GetInt(LocalSaveDef::WEB_LANGUAGUE_TYPE); saved != 0) {
        UseLanguage(saved);
        Finish();
    } else {
        Request();
    }
}

void ReqLanguageCfgState::Request() {
    const auto onReply = [this](int language) {
        if (language < 1) {
            StartupSteps::OfferRetry({this, &ReqLanguageCfgState::Request});
            return;
        }
        UseLanguage(language);
        LocalSave::SetInt(LocalSaveDef::WEB_LANGUAGUE_TYPE, language);
        Finish();
    };
    WebReqLanguage::Req({this, onReply});
}

void PreHandlePreMsgCfgState::OnEnter() {
    // Both conditions skip the network and use the texts already at hand. Otherwise the download
    // needs the resource address, which is requested first if it is still empty.
    if (Edition::IsVest() || LocalSave::GetBool("IsHaveReqPreMsgHttp")) {
        Load();
    } else if (ClientInfo().resUrl.empty()) {
        RequestResUrl();
    } else {
        CoDelegator::Coroutine(Download(), this);
    }
}

void PreHandlePreMsgCfgState::RequestResUrl() {
    const auto onReply = [this](const std::string& address) {
        if (address.empty()) {
            StartupSteps::OfferRetry({this, &PreHandlePreMsgCfgState::RequestResUrl});
            return;
        }
        ClientInfo().resUrl = address;
        CoDelegator::Coroutine(Download(), this);
    };
    WebReqResAddr::Req({this, onReply});
}

Task PreHandlePreMsgCfgState::Download() {
    const std::string url = ResourcePath::Combine(ClientInfo().resUrl, StartupSteps::kPreMessageFileName);
    const Ref<HttpCall> call = Http::Send({.url = url, .timeout = kDownloadTimeoutSeconds});
    co_await call->Done();
    // A failed download or an unfit text is no reason to stop: the file stays as it is, and Load
    // takes the earlier download or the packaged texts. Hence no retry is offered here.
    if (const HttpResponse& response = call->Response(); response.Ok() && HoldsTexts(response.body)) {
        Guard("Saving the pre-login texts",
              [&] { Files::WriteAtomically(StartupSteps::PreMessageFile(), response.body); });
    }
    // The texts are read back from the file rather than from the response, so success and failure
    // share one path.
    Load();
}

void PreHandlePreMsgCfgState::Load() {
    StartupSteps::LoadPreMessages();
    Finish();
}

void ReqSdkParamCfgState::OnEnter() {
    // The two values are used as a pair: if either is empty, both are requested and overwritten.
    if (LocalSave::GetString(LocalSaveDef::WEB_GAME_ID).empty() ||
        LocalSave::GetString(LocalSaveDef::WEB_SDK_SECRET).empty()) {
        Request();
    } else {
        Finish();
    }
}

void ReqSdkParamCfgState::Request() {
    const auto onReply = [this](const Ref<WebReqSdkParamRet>& reply) {
        if (!reply) {
            StartupSteps::OfferRetry({this, &ReqSdkParamCfgState::Request});
            return;
        }
        LocalSave::SetString(LocalSaveDef::WEB_GAME_ID, reply->gameId);
        LocalSave::SetString(LocalSaveDef::WEB_SDK_SECRET, reply->sdkSecret);
        Finish();
    };
    WebReqSdkParam::Req({this, onReply});
}

void DownloadPHPConfigState::ReqVersion(Action<bool> callback) {
    const auto onReply = [callback](bool success, const Ref<WebReqRet>& reply) {
        // A failed request is passed on as null, so it is handled like a reply without data.
        const std::string_view fault = TakeVersionReply(success ? reply : nullptr);
        if (!fault.empty()) {
            Log::Warning("DownloadPHPConfigState {0}", fault);
        }
        // Called after a failure too, because the caller decides whether to ask again.
        callback(fault.empty());
    };
    WebReqMgr::Instance().Req(eWebPhpUrlType::eWPUT_GameClientVersionConfig, DeviceParams(), onReply);
}

void DownloadPHPConfigState::OnEnter() {
    // Raised here and not in Request, so that a retry does not announce the step again.
    GameVersionMgr::Instance().OnStartDownloadPHPConfigAction();
    Request();
}

void DownloadPHPConfigState::Request() {
    const auto onReply = [this](bool success) {
        if (success) {
            Finish();
        } else {
            StartupSteps::OfferRetry({this, &DownloadPHPConfigState::Request});
        }
    };
    ReqVersion({this, onReply});
}

void PrePrivacyState::OnEnter() {
    if (AgreementCfgDataMgr::IsNoShow() || LocalSave::GetBool(LocalSaveDef::ACCEPT_AGREEMENT_SIGN)) {
        Finish();
    } else {
        PrivacyUI::Instance().PreLoginShowUI({this, &IState::Finish});
    }
}

}  // namespace wm
