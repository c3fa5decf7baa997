#pragma once

#include <cstdint>

#include "core/check_list.h"
#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/task.h"
#include "world/movement/walk_checks.h"

namespace MSG {
struct MsgWalkForceConveyRes;
struct MsgWalkInfoSync;
struct SceneChange;
struct WalkBrocast;
}  // namespace MSG

namespace wm {

class SceneObject;
struct ConveyConfig;
struct SceneConfig;
enum class eRegionLogicType : int;

/// The one way in which the own player moves, and the keeper of the scene that they are in. It reports their
/// walk to the server and applies the server's movement messages.
class WalkMgr : public Singleton<WalkMgr>, public IGameModule {
public:
    /// The walked distance above which the position is sent.
    static constexpr float WALK_SEND_SERVER_DISTANCE = 5;

    void Init() override;
    void Release() override;
    void Run() override;

    /// One step towards `target`, unless something vetoes it.
    void SetPosition(Vec3 target, bool isSend = true);

    void RegCheckCanWalk(ICheckCanWalk* check) { checkCanWalkList.Add(check); }
    void UnRegCheckCanWalk(ICheckCanWalk* check) { checkCanWalkList.Remove(check); }
    bool IsCanWalk() const;

    void RegCheckChangeScene(ICheckChangeScene* check) { checkChangeScene.Add(check); }
    void UnRegCheckChangeScene(ICheckChangeScene* check) { checkChangeScene.Remove(check); }
    bool IsCanChangeScene() const;

    /// Empty before the first scene change and after a disconnect.
    const Ref<SceneConfig>& GetSceneConfig() const { return sceneConfig; }
    bool IsInSceneId(int sceneId) const;
    bool IsInSceneType(eRegionLogicType type) const;

    /// A scene change has been received and is being held back.
    bool IsReadySwitchScene() const { return static_cast<bool>(msgSceneChange); }
    std::uint32_t GetLastSendPetAreaId() const { return lastSendPetAreaId; }

    /// Walks the player back out of the conveyance that they stepped into.
    void WalkReturnConveyBackPosition();

    /// Once for each conveyance remembered: until the next scene change, a disconnect or the way back.
    Event<Ref<ConveyConfig>> OnWalkConveyAction;

    /// After each step, and each position that the server confirms.
    Event<Vec3> OnWalkPostionAction;

    /// Steps have begun to be allowed, or to be refused.
    Event<bool> OnChangeWalkStateAction;

    /// At every step next to an object.
    Event<Ref<SceneObject>> OnNearSceneObjectAction;
    Event<Ref<SceneObject>> OnLeaveSceneObjectAction;
    Event<std::uint32_t> OnChangeWalkStepAction;

private:
    void RefuseStep();
    void CountDistance(Vec3 target, bool isSend);
    void sendWalkPositionMsg();
    void HintAtLackOfFatigue();
    void onHandleNearestPos();
    void CheckConveyance(Vec3 target);
    void TryChangeScene();
    Task CorrectOwnPosition(int sceneId, Vec3 position);
    void SetWalkStepNumber(std::uint32_t number);

    void OnSceneChange(Ref<MSG::SceneChange> change);
    void OnWalkBrocast(Ref<MSG::WalkBrocast> walk);
    void OnWalkStepInfoSync(Ref<MSG::MsgWalkInfoSync> info);
    void onForceConveyRes(Ref<MSG::MsgWalkForceConveyRes> reply);
    void onAddPlayerWalkStep(std::uint32_t steps);
    void OnRemoveObjectAction(Ref<SceneObject> object);
    void OnConnectionLost();
    void OnDisConnecAction();

    CheckList<ICheckCanWalk> checkCanWalkList;
    CheckList<ICheckChangeScene> checkChangeScene;
    Ref<SceneConfig> sceneConfig;
    Ref<MSG::SceneChange> msgSceneChange;
    TaskHandle correction;
    Ref<SceneObject> lastNearstSceneObject;
    bool canWalkFlag = false;

    Ref<ConveyConfig> conveyCfg;
    bool isConveyInSameScene = false;

    Vec3 lastMoveWalkPosition;
    float lastSendDistance = 0;
    std::uint32_t lastSendPetAreaId = 0;
    double lastShowNoFaticgueTime = 0;
    std::uint32_t walkStepNumber = 0;

    /// The footsteps that the server has not been told of.
    std::uint32_t cachedWalkStepNumber = 0;
};

}  // namespace wm
