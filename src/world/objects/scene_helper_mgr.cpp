/*
 * Looks up the parts of the world scene after a switch to the main stage and lets go of the
 * camera's parts when the world is left for good. Walk events and a tick each second give the
 * camera the player as its target if it has none. The music is chosen again after a stage switch
 * and when the bike's state changes. `Init` and `Release` must stay in step, as what the one
 * subscribes the other removes.
 */
#include "world/objects/scene_helper_mgr.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "social/settings/setting_mgr.h"
#include "world/bikes/bike_mgr.h"
#include "world/camera/change_camera_view.h"
#include "world/effects/sound_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/scene_config.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr char kBikeMusic[] = "BG_MUSIC_SCENE_BICYCLE";

// The world stays loaded beneath these stages, so the handles to its parts remain valid and must
// be kept.
bool IsLoadedOverWorld(eGameStage stage) {
    using enum eGameStage;
    return stage == eGS_Fight || stage == eGS_Lottery || stage == eGS_SelectPet;
}

// Riding is not enough: with the bike sound switched off in the settings, the scene's own music
// plays on.
bool WantsBikeMusic() {
    return SettingMgr::Instance().IsPlayBikeSound() &&
           BikeMgr::Instance().GetCurRideBikeId() != BikeMgr::kOnFoot;
}

void Enable(const Handle<Component>& component, bool enabled) {
    if (component) {
        component->SetEnabled(enabled);
    }
}

}  // namespace

WM_GAME_MODULE(SceneHelperMgr);

void SceneHelperMgr::Init() {
    StageMgr& stages = StageMgr::Instance();
    stages.OnStartSwitchGameStageAction.Add(this, &SceneHelperMgr::OnStarSwitchGameStageAction);
    stages.OnSwitchGameStageSuccessAction.Add(this, &SceneHelperMgr::OnSwitchGameStageSuccessAction);
    WalkMgr::Instance().OnWalkPostionAction.Add(this, [this](Vec3) { KeepCameraOnPlayer(); });
    BikeMgr::Instance().OnInfoUpdateAction.Add(this, &SceneHelperMgr::PlaySceneSound);
    TimeMgr::Instance().RegisterTimeModule(this);
}

void SceneHelperMgr::Release() {
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
    WalkMgr::Instance().OnWalkPostionAction.RemoveAll(this);
    BikeMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
    TimeMgr::Instance().UnRegisterTimeModule(this);
}

// The tick repairs a missing target but does not look for a camera: without a held `smoothFollow`
// it does nothing, and the search is left to the walk event.
void SceneHelperMgr::OnTimeEvent(eTimeEventType eTET) {
    if (eTET == eTimeEventType::eTET_Second && StageMgr::Instance().IsMainSceneAndNoInSwitching() &&
        smoothFollow) {
        KeepCameraOnPlayer();
    }
}

void SceneHelperMgr::SetActive(bool active) {
    // The camera handle stands for the whole world. Leaving the world empties it but not those of
    // the models and the water, so this check also keeps them from being switched.
    if (!mainSceneCamara) {
        return;
    }
    for (const Handle<Node>& part : {mainSceneCamara, mainSceneModels, mainSceneWater}) {
        if (part) {
            part->SetActive(active);
        }
    }
}

void SceneHelperMgr::SetChangeCameraViewControl(bool enabled) {
    Enable(changeCameraViewCtrl, enabled);
}

void SceneHelperMgr::SetBlur(bool enabled) {
    Enable(blurOptimized, enabled);
}

void SceneHelperMgr::SetMotionBlur(bool enabled) {
    Enable(motionBlur, enabled);
}

void SceneHelperMgr::PlaySceneSound() {
    // Without a scene config nothing is started, not even the bike's music.
    if (const Ref<SceneConfig> scene = WalkMgr::Instance().GetSceneConfig()) {
        SoundMgr::Instance().PlaySound(WantsBikeMusic() ? kBikeMusic : scene->SceneSound);
    }
}

void SceneHelperMgr::OnStarSwitchGameStageAction(eGameStage target, eGameStage current) {
    // Going from the main stage to `eGS_Fight` keeps the handles, so `GetMainCamera` still works
    // during the battle. Going to a stage that is not loaded over the world empties them.
    if (current == eGameStage::eGS_Main && !IsLoadedOverWorld(target)) {
        mainSceneCamara = nullptr;
        changeCameraViewCtrl = nullptr;
        smoothFollow = nullptr;
        blurOptimized = nullptr;
        motionBlur = nullptr;
    }
}

void SceneHelperMgr::OnSwitchGameStageSuccessAction(eGameStage current, eGameStage) {
    if (current == eGameStage::eGS_Main) {
        // Coming back from a stage loaded over the world, the held parts are switched on before
        // they are looked up again. After a full load no camera is held yet, and this call does
        // nothing.
        SetActive(true);
        PlaySceneSound();
        FindSceneParts();
        // The effects can be switched off only after the search, which may have just added them to
        // the camera.
        SetBlur(false);
        SetMotionBlur(false);
        SetChangeCameraViewControl(true);
    }
}

void SceneHelperMgr::FindSceneParts() {
    mainSceneModels = Node::FindInScenes("SceneModels");
    mainSceneWater = Node::FindInScenes("Water");
    const Handle<Node> views = Node::FindInScenes("ChangeCameraViewControl");
    changeCameraViewCtrl = views ? views->Get<ChangeCameraViewControl>() : nullptr;
    if (changeCameraViewCtrl) {
        changeCameraViewCtrl->SetCurChangeViewPolygonNull();
    }
    // If there is no main camera, the four camera handles keep the values they had.
    if (const Handle<Camera> camera = Camera::Main()) {
        mainSceneCamara = camera->GetNode();
        smoothFollow = mainSceneCamara->Get<SmoothFollow>();
        blurOptimized = mainSceneCamara->GetOrAdd<BlurOptimized>();
        motionBlur = mainSceneCamara->GetOrAdd<MotionBlurEffects>();
    }
}

void SceneHelperMgr::KeepCameraOnPlayer() {
    // The follower may be missing if a walk event comes before the stage switch has succeeded, so
    // it is looked up here on demand.
    if (!smoothFollow && Camera::Main()) {
        smoothFollow = Camera::Main()->GetNode()->Get<SmoothFollow>();
    }
    const Ref<PlayerObject>& player = PlayerMgr::Instance().GetPlayerObject();
    // A camera that is aimed elsewhere is left alone.
    if (player && smoothFollow && !smoothFollow->GetTarget()) {
        smoothFollow->SetTarget(player->GetSceneNode());
    }
}

}  // namespace wm
