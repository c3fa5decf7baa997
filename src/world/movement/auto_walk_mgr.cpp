/*
 * Walks the player along a navigation path, and across scenes by planning one leg, waiting for the
 * stage switch and planning the next. WalkToScenePos stores the target and walkToScenePos plans
 * from the current scene; Run then steps from corner to corner until onWalkFinished. Two states
 * must be kept apart: targetSceneId is non-zero for as long as a walk exists, while path has
 * corners only when there is a way to follow. Clear resets both and is the common end of a walk,
 * whether it arrived, failed or was replaced.
 */
#include "world/movement/auto_walk_mgr.h"

#include "engine/base/clock.h"
#include "engine/nav/nav_mesh.h"
#include "world/movement/convey_config.h"
#include "world/movement/walk_mgr.h"
#include "world/movement/walk_tool.h"
#include "world/objects/ground.h"
#include "world/players/player_mgr.h"
#include "world/stage/scene_config.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr float kNextWaypointDistance = 0.2F;
constexpr float kTargetSearchDistance = 20;

void StopPlayer() {
    if (const Ref<PlayerObject>& player = PlayerMgr::Instance().GetPlayerObject()) {
        player->StopWalk();
    }
}

}  // namespace

WM_GAME_MODULE(AutoWalkMgr);

void AutoWalkMgr::Init() {
    WalkMgr::Instance().OnChangeWalkStateAction.Add(this, &AutoWalkMgr::OnChangeWalkState);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &AutoWalkMgr::OnSwitchGameStageSuccess);
}

void AutoWalkMgr::Release() {
    WalkMgr::Instance().OnChangeWalkStateAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
}

void AutoWalkMgr::Run() {
    // A walk that waits for a route has no corners and is left alone here, as is one whose stage
    // is being switched.
    if (!IsAutoWalk() || StageMgr::Instance().IsInSwitchStage()) {
        return;
    }
    if (!PlayerMgr::Instance().GetPlayerObject()) {
        Clear(true);
    } else if (path.corners.HasIndex(currentWaypoint)) {
        // With two corners the indexes 0 and 1 are walked to; at 2 the leg is finished.
        StepTowards(path.corners[currentWaypoint]);
    } else {
        onWalkFinished();
    }
}

// Heights are left to the mesh, whose corners may lie well off the surface that the player stands on.
void AutoWalkMgr::StepTowards(Vec3 corner) {
    const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject();
    const float stride = Time::DeltaTime() * player->GetSpeed();
    // Taking the player's own height makes the step purely horizontal, so the stride is not spent
    // on a height difference.
    corner.y = player->GetPosition().y;
    WalkMgr::Instance().SetPosition(MoveTowards(player->GetPosition(), corner, stride));

    // The step may have ended this walk, or begun another.
    if (path.corners.HasIndex(currentWaypoint) &&
        SqrGroundDistance(player->GetPosition(), path.corners[currentWaypoint]) <
            kNextWaypointDistance * kNextWaypointDistance) {
        ++currentWaypoint;
    }
}

void AutoWalkMgr::onWalkFinished() {
    StopPlayer();
    if (!WalkMgr::Instance().GetSceneConfig()) {
        return;
    }
    // In a scene short of the target nothing is cleared, so the target outlives the leg and can be
    // planned for after the switch.
    if (WalkMgr::Instance().IsInSceneId(targetSceneId)) {
        // Clear empties the member, so the callback is copied first. It is called after Clear, or
        // a walk that it starts would be wiped out.
        const FinishAction onFinished = onWalkFinishedAction;
        Clear(false);
        onFinished(true, false);
    }
    OnAutoWalkEndAction();
}

void AutoWalkMgr::WalkToScenePos(int sceneId, Vec3 position, FinishAction onFinished, Vec3 fallback) {
    // This comes before the new target is stored, as it resets those fields and runs the actions
    // that waited for the old walk. If the player or the scene is missing, the new request is
    // dropped without calling onFinished.
    Clear(false);
    if (!PlayerMgr::Instance().GetPlayerObject() || !WalkMgr::Instance().GetSceneConfig()) {
        return;
    }
    onWalkFinishedAction = std::move(onFinished);
    targetSceneId = sceneId;
    targetPos = position;
    tempTargetPos = fallback;
    // Fixed for the whole walk: a walk that began elsewhere keeps false even after it reaches the
    // target scene.
    isCurScene = WalkMgr::Instance().IsInSceneId(sceneId);
    walkToScenePos();
}

void AutoWalkMgr::WalkToCurScenePosition(Vec3 position, FinishAction onFinished, Vec3 fallback) {
    if (const Ref<SceneConfig> scene = WalkMgr::Instance().GetSceneConfig()) {
        WalkToScenePos(scene->ID, position, std::move(onFinished), fallback);
    } else {
        Clear(true);
    }
}

void AutoWalkMgr::WalkToScenePosCfg(std::uint32_t positionId, FinishAction onFinished) {
    if (const auto row = ScenePositionConfigMgr::Instance().GetConfig(positionId)) {
        WalkToScenePos(row->SceneId, row->Position, std::move(onFinished));
    }
}

void AutoWalkMgr::WhenWalkEnds(Action<> action) {
    // The target is tested rather than IsAutoWalk, so a walk that is waiting for a route still
    // counts as running.
    if (targetSceneId == 0) {
        action();
    } else {
        endActions.push_back(std::move(action));
    }
}

// The callbacks come last, so that a walk which they start survives.
void AutoWalkMgr::Clear(bool callFinishAction) {
    const FinishAction onFinished = std::exchange(onWalkFinishedAction, nullptr);
    targetSceneId = 0;
    targetPos = {};
    tempTargetPos = {};
    isCurScene = false;
    currentWaypoint = 0;
    path.corners.clear();
    // The list is emptied before the loop, so an action may call WhenWalkEnds without changing the
    // list being run through.
    for (const Action<>& action : std::exchange(endActions, {})) {
        action();
    }
    if (callFinishAction) {
        onFinished(false, false);
    }
}

// Plans the next leg, both at the start and after each switch. In the target scene it heads for
// the target, within the same large area for the next conveyance, and otherwise for the exit of
// the area. A scene that belongs to no area ends the walk.
void AutoWalkMgr::walkToScenePos() {
    const Ref<SceneConfig> scene = WalkMgr::Instance().GetSceneConfig();
    if (targetSceneId <= 0 || !scene || !PlayerMgr::Instance().GetPlayerObject()) {
        Clear(true);
        return;
    }
    currentWaypoint = 0;
    path.corners.clear();
    if (scene->ID == targetSceneId) {
        PlanInTargetScene();
        return;
    }
    const Ref<LargeAreaConfig> from = LargeAreaConfigMgr::Instance().GetCfgBySceneId(scene->ID);
    const Ref<LargeAreaConfig> to = LargeAreaConfigMgr::Instance().GetCfgBySceneId(targetSceneId);
    if (!from || !to) {
        Clear(true);
    } else if (from == to) {
        PlanToNextScene();
    } else {
        PlanToLargeArea(from->LargeAreaId, to->LargeAreaId);
    }
}

void AutoWalkMgr::PlanInTargetScene() {
    if (walkToCurPosition(targetPos)) {
        return;
    }
    if (const auto nearest = NavMesh::SamplePosition(targetPos, kTargetSearchDistance)) {
        // The target itself is replaced, so a later planning starts from the point on the mesh.
        targetPos = *nearest;
        if (walkToCurPosition(targetPos)) {
            return;
        }
    }
    if (tempTargetPos == Vec3() || !walkToCurPosition(tempTargetPos)) {
        Clear(true);
    }
}

// Without a path to the conveyance the walk waits, and is planned again after the next switch.
void AutoWalkMgr::PlanToNextScene() {
    const Ref<SceneConfig> scene = WalkMgr::Instance().GetSceneConfig();
    List<int> route;
    if (WalkTool::CaculateScenePath(scene->ID, targetSceneId, route)) {
        // Only the first conveyance of the route matters now. From scene 1 by way of 2 to 3, this
        // leg leads to the conveyance into 2, and the rest is worked out again there.
        walkToCurPosition(scene->ConveyCfgMgr.GetConfig(route.front())->CenterPosition);
    } else {
        Clear(true);
    }
}

// The walk ends at the point where the area is left; without a route it waits.
void AutoWalkMgr::PlanToLargeArea(std::uint32_t from, std::uint32_t to) {
    List<std::uint32_t> route;
    if (!WalkTool::CaculateLargeAreaConveyPath(from, to, route)) {
        return;
    }
    const auto exit = LargeAreaConveyConfigMgr::Instance().GetConfig(route.front());
    const Ref<LargeAreaConfig> areaOfExit = LargeAreaConfigMgr::Instance().GetCfgBySceneId(exit->SceneId);
    // An exit whose scene is in no area passes this test, but the planning below then finds no
    // area for it and ends the walk.
    if (areaOfExit && areaOfExit->LargeAreaId != from) {
        // Planning the way to it would never end.
        Log::Error("Large-area conveyance {0} lies outside the area that it leaves", exit->ID);
        Clear(true);
        return;
    }
    // This is a new walk, which replaces the present one: the final target and its finish callback
    // are dropped, and the WhenWalkEnds actions run now. If the exit lies in another scene of the
    // area, it is reached through conveyances.
    WalkToScenePos(static_cast<int>(exit->SceneId), exit->Position);
}

bool AutoWalkMgr::walkToCurPosition(Vec3 position) {
    // The result is judged by whether path has corners afterwards. The player is not checked here;
    // walkToScenePos has done so before any planning.
    NavMesh::CalculatePath(PlayerMgr::Instance().GetPlayerObject()->GetPosition(), position, path);
    return IsAutoWalk();
}

void AutoWalkMgr::OnChangeWalkState(bool canWalk) {
    if (!canWalk) {
        // The player is stopped before Clear, because a finish callback may start a new walk,
        // which a later stop would halt.
        StopPlayer();
        Clear(true);
    }
}

void AutoWalkMgr::OnSwitchGameStageSuccess(eGameStage current, eGameStage) {
    // A walk that began in its target scene has no use for a switch and ends unfinished, as does
    // any walk when the new stage is not the main one. Otherwise the switch completed a leg, and
    // the next is planned from the new scene.
    if (isCurScene || current != eGameStage::eGS_Main) {
        Clear(true);
    } else {
        walkToScenePos();
    }
}

}  // namespace wm
