#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/nav/nav_mesh_data.h"
#include "world/game_stage.h"

namespace wm {

/// Walks the own player to a position in any scene, one scene's leg at a time. A veto, the joystick or a
/// battle ends the walk unfinished.
class AutoWalkMgr : public Singleton<AutoWalkMgr>, public IGameModule {
public:
    /// Whether the player arrived, and whether a click ended the walk, which is never so. It may start
    /// another walk.
    using FinishAction = Action<bool, bool>;

    void Init() override;
    void Release() override;
    void Run() override;

    /// Replaces a running walk, whose callback is not called. A target off the mesh means the nearest point
    /// on it; failing that, `fallback`, unless that is zero.
    void WalkToScenePos(int sceneId, Vec3 position, FinishAction onFinished = {}, Vec3 fallback = {});
    void WalkToCurScenePosition(Vec3 position, FinishAction onFinished = {}, Vec3 fallback = {});

    /// To a row of the scene position table.
    void WalkToScenePosCfg(std::uint32_t positionId, FinishAction onFinished = {});

    /// Runs when the present walk is over in any way, even by being replaced; at once when there is none.
    void WhenWalkEnds(Action<> action);

    /// False also while a walk waits for a route.
    bool IsAutoWalk() const { return !path.corners.empty(); }
    void Clear(bool callFinishAction);

    /// The end of a leg. On a conveyance it is raised every frame until the scene changes.
    Event<> OnAutoWalkEndAction;

private:
    void StepTowards(Vec3 corner);
    void onWalkFinished();
    void walkToScenePos();
    void PlanInTargetScene();
    void PlanToNextScene();
    void PlanToLargeArea(std::uint32_t from, std::uint32_t to);
    bool walkToCurPosition(Vec3 position);
    void OnChangeWalkState(bool canWalk);
    void OnSwitchGameStageSuccess(eGameStage current, eGameStage previous);

    NavMeshPath path;
    int currentWaypoint = 0;

    /// 0 without a walk.
    int targetSceneId = 0;
    Vec3 targetPos;
    Vec3 tempTargetPos;

    /// The walk began in its target scene.
    bool isCurScene = false;
    FinishAction onWalkFinishedAction;
    List<Action<>> endActions;
};

}  // namespace wm
