#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/task.h"
#include "engine/nav/nav_mesh.h"
#include "world/game_stage.h"
#include "world/movement/walk_checks.h"

namespace wm {

struct SceneConfig;
struct SceneLoad;

/// Switches between the game's stages, each of which shows one scene. A battle, the lottery and the choice of
/// a first pet are loaded on top of the world, which is still there when they end.
class StageMgr : public Singleton<StageMgr>, public ICheckCanWalk, public ICheckChangeScene {
public:
    /// Without a name, the stage's own scene. The main and the fight stage have none, and then nothing
    /// happens.
    void SwitchStage(eGameStage stage, std::string sceneName = {});

    /// Goes to the main stage, with that world scene.
    void SwitchScene(const Ref<SceneConfig>& scene);

    /// Replaces the scene with no event and no waiting.
    Ref<SceneLoad> ForceSwitchStage(eGameStage stage, std::string sceneName);

    bool IsInSwitchStage() const { return isInSwitchStage; }
    bool IsInGameStage(eGameStage stage) const { return currentGameStage == stage; }
    eGameStage GetCurrentGameStage() const { return currentGameStage; }
    bool IsMainSceneAndNoInSwitching() const {
        return IsInGameStage(eGameStage::eGS_Main) && !isInSwitchStage;
    }

    bool IsCanWalk() override { return !isInSwitchStage; }
    bool IsCanChangeScene() override { return !isInSwitchStage; }

    /// The target, and the stage that is being left.
    Event<eGameStage, eGameStage> OnStartSwitchGameStageAction;

    /// From 0 to 1, each frame while the scene loads.
    Event<float> OnSwitchGameStageProcessAction;

    /// The new stage and the previous one: once the scene is in place, and a frame later when the switch
    /// ends.
    Event<eGameStage, eGameStage> OnSwitchGameStagePreSuccessAction;
    Event<eGameStage, eGameStage> OnSwitchGameStageSuccessAction;

    /// Takes the place of those two when the scene cannot be loaded: the target and the scene's name.
    Event<eGameStage, const std::string&> OnSwitchGameStageFailedAction;

private:
    void BeginSwitch(eGameStage target);
    Task SwitchStageTask(eGameStage target, std::string sceneName);
    Task SwitchSceneTask(Ref<SceneConfig> scene);
    Task SwitchStageCO(eGameStage target, std::string sceneName);
    Task WaitForVestLibrary(eGameStage target) const;

    /// Empty when the scene underneath serves.
    Ref<SceneLoad> BeginSceneLoad(eGameStage target, const std::string& sceneName);
    Task CompleteSwitch(eGameStage target);
    void FailSwitch(eGameStage target, const std::string& sceneName);
    void LoadNavData(eGameStage target, const std::string& sceneName);

    eGameStage currentGameStage = eGameStage::eGS_Launch;
    eGameStage lastGameStage = eGameStage::eGS_Launch;
    std::string additiveSceneName;
    bool isInSwitchStage = false;

    /// The world scene's mesh where the platform keeps it apart from the scene.
    NavMeshDataInstance navDataInstance;
};

}  // namespace wm
