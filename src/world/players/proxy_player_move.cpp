/*
 * Follows the corners of a path computed once for each target, one step per call, and ends the
 * walk when the corners are used up.
 */
#include "world/players/proxy_player_move.h"

#include "engine/nav/nav_mesh.h"
#include "world/objects/scene_object.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr float kNextWaypointDistance = 0.2F;

}  // namespace

void ProxyPlayerMove::SetTargetPosition(Vec3 target) {
    // Sets the index back to 0 as well; the old one would skip corners of the new path.
    Clear();
    NavMesh::CalculatePath(sceneObject->GetPosition(), target, path);
}

void ProxyPlayerMove::Move(float distance) {
    if (path.corners.empty() || StageMgr::Instance().IsInSwitchStage()) {
        return;
    }
    // With three corners the index reaches 3 at the last one, and the call after that ends the
    // walk. The path is cleared first, so IsReachTargetPos is already true inside StopWalk.
    if (!path.corners.HasIndex(currentWaypoint)) {
        Clear();
        sceneObject->StopWalk();
        return;
    }
    // At the player's height: a corner may lie well off the surface.
    Vec3 corner = path.corners[currentWaypoint];
    corner.y = sceneObject->GetPosition().y;
    const Vec3 position = MoveTowards(sceneObject->GetPosition(), corner, distance);
    // Turned before the move, while the new position still lies ahead.
    sceneObject->FaceTo(position);
    sceneObject->SetPosition(position);
    if (glm::distance(position, corner) < kNextWaypointDistance) {
        ++currentWaypoint;
    }
}

void ProxyPlayerMove::Clear() {
    currentWaypoint = 0;
    path.corners.clear();
}

}  // namespace wm
