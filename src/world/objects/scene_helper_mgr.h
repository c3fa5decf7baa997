#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "core/time_mgr.h"
#include "engine/base/handle.h"
#include "world/game_stage.h"

namespace wm {

class BlurOptimized;
class ChangeCameraViewControl;
class MotionBlurEffects;
class Node;
class SmoothFollow;

/// Holds the parts of the world scene that other features switch on and off, keeps its camera on the player
/// and plays its music. An operation on a part that is not held does nothing.
class SceneHelperMgr : public Singleton<SceneHelperMgr>, public IGameModule, public ITimeModule {
public:
    void Init() override;
    void Release() override;
    void OnTimeEvent(eTimeEventType eTET) override;

    /// The world's camera, even while another stage is loaded over it.
    const Handle<Node>& GetMainCamera() const { return mainSceneCamara; }
    const Handle<SmoothFollow>& GetSmoothFollow() const { return smoothFollow; }

    /// The camera, the scenery and the water together.
    void SetActive(bool active);
    void SetChangeCameraViewControl(bool enabled);
    void SetBlur(bool enabled);
    void SetMotionBlur(bool enabled);

    /// The bike's music while the player rides, else the scene's.
    void PlaySceneSound();

private:
    void OnStarSwitchGameStageAction(eGameStage target, eGameStage current);
    void OnSwitchGameStageSuccessAction(eGameStage current, eGameStage previous);
    void FindSceneParts();
    void KeepCameraOnPlayer();

    Handle<Node> mainSceneCamara;
    Handle<Node> mainSceneModels;
    Handle<Node> mainSceneWater;
    Handle<ChangeCameraViewControl> changeCameraViewCtrl;
    Handle<SmoothFollow> smoothFollow;
    Handle<BlurOptimized> blurOptimized;
    Handle<MotionBlurEffects> motionBlur;
};

}  // namespace wm
