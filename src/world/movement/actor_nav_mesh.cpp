/*
 * Steers one node through its NavMeshAgent, which may be missing or disabled. SetDestination
 * starts a trip and stores a callback, Run checks for the arrival each frame, and SetStop(true)
 * abandons both. Move and SetPosition place the node directly, and so end a running trip too.
 */
#include "world/movement/actor_nav_mesh.h"

#include "core/polygon.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

constexpr float kAngularSpeed = 3600;
constexpr float kAcceleration = 36;
constexpr float kStoppingDistance = 0.35F;
constexpr float kSampleDistance = 1.5F;
constexpr float kTolerance = 0.001F;

bool IsSameSpot(Vec3 a, Vec3 b) {
    // Heights are ignored: (1, 0, 2) and (1, 5, 2) are the same spot.
    return glm::distance(GroundPoint(a), GroundPoint(b)) < kTolerance;
}

}  // namespace

ActorNavMesh::ActorNavMesh(Handle<Node> node) : parentGO(node), navMeshAgent(node->Get<NavMeshAgent>()) {
    if (navMeshAgent) {
        navMeshAgent->angularSpeed = kAngularSpeed;
        navMeshAgent->acceleration = kAcceleration;
        navMeshAgent->stoppingDistance = kStoppingDistance;
    }
}

void ActorNavMesh::Run() {
    if (isCanUseNavMeshAgent()) {
        pathComplete();
    }
}

void ActorNavMesh::SetSpeed(float speed) {
    if (navMeshAgent) {
        navMeshAgent->speed = speed;
    }
}

float ActorNavMesh::GetSpeed() const {
    return navMeshAgent ? navMeshAgent->speed : 0;
}

bool ActorNavMesh::IsStop() const {
    return !navMeshAgent || navMeshAgent->IsStopped();
}

void ActorNavMesh::SetDestination(Vec3 position, Action<> onReached) {
    if (isCanUseNavMeshAgent() && IsAgentOnNavMesh()) {
        navMeshAgent->SetDestination(position);
        onReachDestination = std::move(onReached);
    }
}

void ActorNavMesh::Move(Vec3 offset) {
    // Turning comes first, because the direction is taken from the position before the step.
    TurnTo(parentGO->Position() + offset);
    if (isCanUseNavMeshAgent()) {
        navMeshAgent->Move(offset);
        SetStop(true);
    }
}

void ActorNavMesh::SetStop(bool stop) {
    if (!isCanUseNavMeshAgent() || !IsAgentOnNavMesh()) {
        return;
    }
    if (stop) {
        // Only a stop clears the path and callback; SetStop(false) just lets the agent go on.
        navMeshAgent->ResetPath();
        onReachDestination = nullptr;
    }
    navMeshAgent->SetStopped(stop);
}

void ActorNavMesh::SetPosition(Vec3 position) {
    TurnTo(position);
    if (isCanUseNavMeshAgent()) {
        navMeshAgent->Warp(position);
        SetStop(true);
    } else {
        parentGO->SetPosition(position);
    }
}

bool ActorNavMesh::isCanUseNavMeshAgent() const {
    return navMeshAgent && navMeshAgent->IsActiveAndEnabled();
}

bool ActorNavMesh::IsAgentOnNavMesh() const {
    const Vec3 position = parentGO->Position();
    const std::optional<Vec3> nearest = NavMesh::SamplePosition(position, kSampleDistance);
    // The nearest mesh point must lie straight below the node or at its height. For a node at
    // height 1.0, a point at 0.9 passes, while one at 1.1 or one off to the side fails.
    return nearest && IsSameSpot(*nearest, position) && nearest->y <= position.y;
}

bool ActorNavMesh::pathComplete() {
    if (!navMeshAgent || navMeshAgent->RemainingDistance() > navMeshAgent->stoppingDistance) {
        return false;
    }
    // Being within the stopping distance is not enough: an agent that has a path and still moves
    // has not arrived yet.
    if ((navMeshAgent->HasPath() && navMeshAgent->Velocity() != Vec3()) || !IsAgentOnNavMesh()) {
        return false;
    }
    navMeshAgent->SetStopped(false);
    // The callback is taken out before it is called, so one that sets a new destination keeps the
    // new callback. The agent is released earlier for a like reason: a stop made by the callback
    // then holds.
    std::exchange(onReachDestination, nullptr)();
    return true;
}

void ActorNavMesh::TurnTo(Vec3 point) {
    const Vec3 position = parentGO->Position();
    if (!IsSameSpot(point, position)) {
        // Looking at a point of the node's own height keeps the model level. The same spot is
        // skipped, as it gives no direction.
        parentGO->LookAt({point.x, position.y, point.z});
    }
}

}  // namespace wm
