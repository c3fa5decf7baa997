#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/task.h"
#include "world/game_stage.h"
#include "world/movement/walk_checks.h"

namespace wm {

/// Carries the client from the end of the bundle update to the world: tables, windows, then the login.
class GameProcessMgr : public Singleton<GameProcessMgr>, public IGameModule, public ICheckChangeScene {
public:
    void Init() override;
    void Release() override;

    /// For the bundle update, when it has finished.
    void Start();

    /// From the enter-world message until the next return to the login stage.
    bool IsEnterWorld() const { return isEnterWorld; }
    bool IsCanChangeScene() override { return isEnterWorld; }

    /// The own player's object has been made.
    void FirstEnterMainScene();
    bool IsFirstEnterMainScene() const { return isFirstEnterMainScene; }

    /// The first tables are in, the script library is ready and the login's windows are loaded.
    Event<> OnResourceLoadFinishedAction;

    /// With each enter-world message.
    Event<> OnEnterMainGameAction;
    Event<> OnFirstEnterSceneFinshedAction;

private:
    Task InitAllUI();
    static void CreateRoleAnimationEvents();
    void OnEnterWorld();
    void OnSwitchGameStageSuccess(eGameStage stage, eGameStage previous);
    void LogElapsed(std::string_view messageKey) const;

    bool isFirstEnterMainScene = false;
    bool isEnterWorld = false;
    double startTime = 0;
};

}  // namespace wm
