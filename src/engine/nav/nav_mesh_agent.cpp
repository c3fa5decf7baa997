/*
 * Moves a node over the navigation mesh once per Animation phase while the agent is enabled. A
 * destination is planned at once into a list of corners; each step then spends a stride along
 * them, or, with no walking to do, puts the node back on the mesh if the node or the meshes have
 * changed. Positions on the mesh go through StandAt, which adds a small clearance.
 */
#include "engine/nav/nav_mesh_agent.h"

#include "engine/base/clock.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loop.h"

namespace wm {
namespace {

// So that rounding never leaves an agent below the point that sampling finds under it.
constexpr float kClearance = 0.0005F;
constexpr float kArrivalTolerance = 0.001F;
constexpr float kGoalSearchDistance = 10;
constexpr int kUsualCorners = 32;

// Leaves height out, so speeds and distances are measured on the flat, also on slopes.
float GroundDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

WM_COMPONENT(NavMeshAgent);

void NavMeshAgent::Describe(Fields& fields) {
    fields.Add("speed", speed);
    fields.Add("acceleration", acceleration);
    fields.Add("angularSpeed", angularSpeed);
    fields.Add("stoppingDistance", stoppingDistance);
}

void NavMeshAgent::OnEnable() {
    path.corners.reserve(kUsualCorners);
    SceneLoop::On(SceneLoop::Phase::Animation).Add(this, &NavMeshAgent::Step);
}

void NavMeshAgent::OnDisable() {
    SceneLoop::On(SceneLoop::Phase::Animation).Remove(this, &NavMeshAgent::Step);
    ResetPath();
}

// Keeps the path, which goes on from wherever this step ends.
void NavMeshAgent::Move(Vec3 offset) {
    const Vec3 position = node->Position();
    if (const auto end = NavMesh::Slide(position, position + offset)) {
        StandAt(*end);
    }
}

bool NavMeshAgent::Warp(Vec3 position) {
    ResetPath();
    const bool onMesh = Settle(position);
    if (!onMesh) {
        node->SetPosition(position);
    }
    return onMesh;
}

bool NavMeshAgent::SetDestination(Vec3 goal) {
    const auto end = NavMesh::SamplePosition(goal, kGoalSearchDistance);
    // The path is planned in place. ResetPath is still needed on failure: without a sampled end
    // the old path is untouched, and the speed must go too.
    if (!end || !NavMesh::CalculatePath(node->Position(), *end, path)) {
        ResetPath();
        return false;
    }
    // Corner 0 is the start, where the agent already stands. A path with no further corner means
    // it has arrived, which counts as success. The speed survives a new destination, so replanning
    // does not slow a walker down.
    nextCorner = 1;
    if (!HasPath()) {
        ResetPath();
    }
    return true;
}

void NavMeshAgent::ResetPath() {
    path.corners.clear();
    velocity = {};
    currentSpeed = 0;
}

Vec3 NavMeshAgent::Destination() const {
    return HasPath() ? path.corners.back() : node->Position();
}

float NavMeshAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = node->Position();
    for (int corner = nextCorner; corner < path.corners.Count(); ++corner) {
        distance += GroundDistance(from, path.corners[corner]);
        from = path.corners[corner];
    }
    return distance;
}

bool NavMeshAgent::IsOnNavMesh() const {
    return NavMesh::SamplePosition(node->Position(), NavMeshData::kReach).has_value();
}

void NavMeshAgent::SetStopped(bool value) {
    stopped = value;
    if (stopped) {
        velocity = {};
        currentSpeed = 0;
    }
}

void NavMeshAgent::Step() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // FollowPath divides by the frame's time, so a frame of no length must not reach it.
    if (HasPath() && !stopped && Time::DeltaTime() > 0) {
        FollowPath(Time::DeltaTime());
    } else if (settledTransform != node->TransformVersion() || settledMeshes != NavMesh::Version()) {
        Settle(node->Position());
    }
    // Taken after the move, so that the agent's own step does not count as a change. An agent with
    // no mesh near also waits for the next change instead of searching every frame.
    settledTransform = node->TransformVersion();
    settledMeshes = NavMesh::Version();
}

void NavMeshAgent::FollowPath(float seconds) {
    const float toGo = RemainingDistance() - stoppingDistance;
    if (toGo <= kArrivalTolerance) {
        ResetPath();
        return;
    }
    currentSpeed = MoveTowards(currentSpeed, speed, acceleration * seconds);
    const Vec3 start = node->Position();
    Vec3 position = start;
    // Capped so that the agent ends at its stopping distance and not beyond it.
    float stride = std::min(currentSpeed * seconds, toGo);
    while (HasPath() && stride > 0) {
        const Vec3 corner = path.corners[nextCorner];
        const float distance = GroundDistance(position, corner);
        // One stride may pass several corners: with 0.07 to go and a corner 0.05 away, 0.02 is
        // left for the next leg.
        if (distance <= stride) {
            position = corner;
            ++nextCorner;
        } else {
            const Vec3 wanted = Lerp(position, corner, stride / distance);
            position = NavMesh::Slide(position, wanted).value_or(position);
        }
        // Short of the corner, the distance exceeds the stride, so this goes below zero and ends
        // the loop.
        stride -= distance;
    }
    StandAt(position);
    // Measured from where the node really went, so an agent held back by an edge reports less than
    // its speed.
    velocity = (node->Position() - start) / seconds;
    TurnTowards(velocity, seconds);
    if (!HasPath()) {
        ResetPath();
    }
}

void NavMeshAgent::TurnTowards(Vec3 direction, float seconds) {
    if (angularSpeed <= 0 || GroundDistance(direction, {}) < kArrivalTolerance) {
        return;
    }
    const float yaw = node->EulerAngles().y;
    // Yaw 0 looks along +z and 90 along +x, hence x before z.
    const float turn = DeltaAngle(yaw, glm::degrees(std::atan2(direction.x, direction.z)));
    node->SetEulerAngles({0, MoveTowards(yaw, yaw + turn, angularSpeed * seconds), 0});
}

bool NavMeshAgent::Settle(Vec3 position) {
    const auto nearest = NavMesh::SamplePosition(position, NavMeshData::kReach);
    if (nearest) {
        StandAt(*nearest);
    }
    return nearest.has_value();
}

void NavMeshAgent::StandAt(Vec3 pointOnMesh) {
    node->SetPosition(pointOnMesh + kUp * kClearance);
}

}  // namespace wm
