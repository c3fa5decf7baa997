/*
 * Decides which launch scene to load. Control runs through callbacks: the back end's address is
 * checked first, then the client state is looked up or requested, and the number that results
 * picks the scene. The state is kept in LocalSave, so an earlier answer still counts when a later
 * reply carries no usable one.
 */
#include "app/launch/link_scene.h"

#include "app/boot.h"
#include "app/game_data_center.h"
#include "app/version/startup_steps.h"
#include "core/local_save.h"
#include "core/oriel_utility.h"
#include "engine/scene/scene_manager.h"
#include "login/web/web_req_mgr.h"
#include "ui/boxes/confirm_box_ui.h"

namespace wm {
namespace {

constexpr int kMainEdition = 0;

// Until the back end has answered once.
constexpr int kUndecided = 1;
// Counted without the first request: failures one to four each send the request again, and the
// fifth finds the counter at 4 and goes to OfferRetry.
constexpr int kImmediateRepeats = 4;

WebParams ClientStateParams() {
    WebParams params = ChannelParams();
    params.Set("version", GameDataCenter::Instance().GetClientVersion());
    params.Set("languageCode", std::to_string(OrielUtility::GetSystemLanguage()));
    return params;
}

}  // namespace

WM_COMPONENT(LinkScene);

void LinkScene::Awake() {
    GameDataCenter::Instance().InitGameVersionInfo();
    PhpUrlMgr::Instance().Init();
    Boot::RequireSdkChooser();
    StartupSteps::LoadChannelData();
    checkBackEndUrl();
}

void LinkScene::Update() {
    ConfirmBoxUI::Instance().Run();
}

void LinkScene::checkBackEndUrl() {
    StartupSteps::CheckBackEndUrl({this, &LinkScene::checkClientState});
}

void LinkScene::checkClientState() {
    if (!LocalSave::HasKey(LocalSaveDef::CLIENT_STATE)) {
        LocalSave::SetInt(LocalSaveDef::CLIENT_STATE, kUndecided);
    }
    // A stored 0 is final: the scene loads without a request. Any other value is asked about again
    // at each start.
    if (LocalSave::GetInt(LocalSaveDef::CLIENT_STATE) == kMainEdition) {
        checkScene(kMainEdition);
        return;
    }
    WebReqMgr::Instance().Req(eWebPhpUrlType::eWPUT_ClientState, ClientStateParams(),
                              {this, &LinkScene::OnClientState});
}

void LinkScene::OnClientState(bool success, const Ref<WebReqRet>& reply) {
    if (!success || !reply || !reply->data) {
        OnRequestFailed();
        return;
    }
    // A reply without a whole number keeps the stored value. On a first start that is 1, which
    // leads to TRVXLaunch.
    if (const std::optional<int> state = reply->GetInt("state")) {
        LocalSave::SetInt(LocalSaveDef::CLIENT_STATE, *state);
    } else {
        Log::Warning("ReqClientState !webRet.data[state].IsInt");
    }
    checkScene(LocalSave::GetInt(LocalSaveDef::CLIENT_STATE));
}

void LinkScene::OnRequestFailed() {
    Log::Warning("ReqClientState no success!");
    if (nClientStateReqCnt < kImmediateRepeats) {
        ++nClientStateReqCnt;
        checkClientState();
    } else {
        // The counter is not set back, so a failure after a retry comes straight here again.
        StartupSteps::OfferRetry({this, &LinkScene::checkClientState});
    }
}

void LinkScene::checkScene(int clientState) {
    SceneManager::LoadSceneAsync(clientState == kMainEdition ? "Launch" : "TRVXLaunch");
}

}  // namespace wm
