/*
 * Wraps the agent that carries a following pet, checking that it is enabled and on the mesh before
 * it is stopped or given a goal. Arrival is found by polling: IsReach must be called regularly, as
 * it alone runs the callback stored by SetDestination.
 */
#include "pets/follow/follow_nav_mesh.h"

#include "engine/nav/nav_mesh_agent.h"

namespace wm {
namespace {

constexpr float kAcceleration = 1000;
constexpr float kStoppingDistance = 0.35F;
constexpr float kFirstSpeed = 6.5F;

}  // namespace

FollowNavMesh::FollowNavMesh(Handle<NavMeshAgent> agent) : navMeshAgent(agent) {
    // The agent does not turn the pet; FollowLogic does that itself.
    agent->angularSpeed = 0;
    agent->acceleration = kAcceleration;
    agent->stoppingDistance = kStoppingDistance;
    agent->speed = kFirstSpeed;
}

bool FollowNavMesh::IsCanUseNavMeshAgent() const {
    return navMeshAgent && navMeshAgent->IsActiveAndEnabled();
}

bool FollowNavMesh::IsAgentOnNavMesh() const {
    return IsCanUseNavMeshAgent() && navMeshAgent->IsOnNavMesh();
}

void FollowNavMesh::SetStop(bool stop) {
    if (IsAgentOnNavMesh()) {
        navMeshAgent->SetStopped(stop);
    }
}

void FollowNavMesh::SetSpeed(float speed) {
    navMeshAgent->speed = speed;
}

float FollowNavMesh::GetSpeed() const {
    return navMeshAgent->speed;
}

void FollowNavMesh::SetDestination(Vec3 point, Action<> onReach) {
    // Off the mesh the call is dropped whole, and an earlier callback stays stored.
    if (IsAgentOnNavMesh()) {
        lastDestination = point;
        navMeshAgent->SetDestination(point);
        onReachDestination = std::move(onReach);
    }
}

void FollowNavMesh::SetPosition(Vec3 point) {
    if (IsCanUseNavMeshAgent()) {
        navMeshAgent->Warp(point);
        SetStop(true);
    }
}

bool FollowNavMesh::IsReach() {
    if (!IsAgentOnNavMesh()) {
        return false;
    }
    // With a path left, only a stopped agent counts as arrived, and the callback is kept.
    if (navMeshAgent->HasPath()) {
        return navMeshAgent->IsStopped();
    }
    SetStop(false);
    // Emptied before it is called, so it runs once and may itself set a new goal.
    std::exchange(onReachDestination, nullptr)();
    return true;
}

}  // namespace wm
