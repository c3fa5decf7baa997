#pragma once

#include <cstdint>

#include "engine/nav/nav_mesh_data.h"
#include "engine/scene/component.h"

namespace wm {

/// Keeps its node on the navigation mesh and walks it to a destination. Agents pass through each other, do
/// not brake before they arrive, and find their paths at once.
class NavMeshAgent : public Component {
public:
    /// Steps at once, sliding along the mesh's edge. Nothing off the mesh.
    void Move(Vec3 offset);

    /// Places the node and drops the path. False when there is no mesh near; the node is placed anyway.
    bool Warp(Vec3 position);

    /// False, dropping the path, when there is no way. A goal off the mesh means the nearest point on it.
    bool SetDestination(Vec3 goal);
    void ResetPath();

    /// Where the path ends; the node's own position without one.
    Vec3 Destination() const;

    /// A path is dropped once the agent is within its stopping distance of the end.
    bool HasPath() const { return path.corners.HasIndex(nextCorner); }
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity; }
    bool IsOnNavMesh() const;

    /// A stopped agent keeps its path.
    bool IsStopped() const { return stopped; }
    void SetStopped(bool value);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    float speed = 3.5F;
    float acceleration = 8;
    /// Degrees a second; at 0 the agent never turns its node.
    float angularSpeed = 120;
    float stoppingDistance = 0;

private:
    void Step();
    void FollowPath(float seconds);
    void TurnTowards(Vec3 direction, float seconds);
    bool Settle(Vec3 position);
    void StandAt(Vec3 pointOnMesh);

    NavMeshPath path;
    int nextCorner = 0;
    Vec3 velocity;
    float currentSpeed = 0;
    bool stopped = false;
    std::uint32_t settledTransform = 0;
    std::uint32_t settledMeshes = 0;
};

}  // namespace wm
