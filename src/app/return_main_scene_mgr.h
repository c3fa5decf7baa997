#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/callback.h"
#include "world/game_stage.h"

namespace wm {

/// Lets a window that starts a battle come back after it.
class ReturnMainSceneMgr : public Singleton<ReturnMainSceneMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// Runs at the next return to a normal scene. Only the latest action is kept.
    void SetReturnMainSceneAction(Action<> action) { returnMainSceneAction = std::move(action); }

    /// Uses the action up; during a guide, without running it.
    void HanleReturnMainSceneAction();

private:
    void OnSwitchGameStageSuccessAction(eGameStage current, eGameStage previous);

    Action<> returnMainSceneAction;
};

}  // namespace wm
