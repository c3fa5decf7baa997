#include "app/version/game_version_mgr.h"

#include "app/game_data_center.h"
#include "core/co_delegator.h"

namespace wm {

void GameVersionMgr::Start() {
    CoDelegator::DelayFrameAction({this, &GameVersionMgr::StartCO});
}

void GameVersionMgr::StartCO() {
    stateMechine.Clear();
}

LoginVersionError GameVersionMgr::CompareGameVersion() const {
    GameDataCenter& data = GameDataCenter::Instance();
    LoginVersionError result = LoginVersionError::LoginVersionError_None;
    Guard("The version check", [&] {
        result = CompareVersions(GameVersionParseInfo(data.GetClientVersion()),
                                 GameVersionParseInfo(data.GameClientInfo().newClientVersion));
    });
    return result;
}

}  // namespace wm
