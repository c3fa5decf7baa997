#include "app/start_login.h"

#include "engine/base/pending.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

Task WaitingSwitchLoginStage() {
    co_await Until([] { return StageMgr::Instance().IsInGameStage(eGameStage::eGS_Login); });
    Pending("LoginMgr.EnterGameHandler");
}

}  // namespace

void StartLogin(std::string sceneName) {
    StageMgr::Instance().SwitchStage(eGameStage::eGS_Login, std::move(sceneName));
    StartTask(WaitingSwitchLoginStage());
}

}  // namespace wm
