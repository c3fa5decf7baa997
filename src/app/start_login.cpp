/*
 * Requests the login stage and starts a task that enters the login handler only once the stage
 * manager reports that stage as reached.
 */
#include "app/start_login.h"

#include "login/login_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

Task WaitingSwitchLoginStage() {
    co_await Until([] { return StageMgr::Instance().IsInGameStage(eGameStage::eGS_Login); });
    LoginMgr::Instance().EnterGameHandler();
}

}  // namespace

void StartLogin(std::string sceneName) {
    StageMgr::Instance().SwitchStage(eGameStage::eGS_Login, std::move(sceneName));
    StartTask(WaitingSwitchLoginStage());
}

}  // namespace wm
