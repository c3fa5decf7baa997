#pragma once

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace wm {

class NavMeshAgent;

/// A following pet's agent. Off the navigation mesh it can only be placed.
class FollowNavMesh {
public:
    explicit FollowNavMesh(Handle<NavMeshAgent> agent);

    bool IsCanUseNavMeshAgent() const;
    bool IsAgentOnNavMesh() const;
    void SetStop(bool stop);
    void SetSpeed(float speed);
    float GetSpeed() const;
    void SetDestination(Vec3 point, Action<> onReach);
    Vec3 GetDestination() const { return lastDestination; }

    /// Jumps there, and stops.
    void SetPosition(Vec3 point);

    /// Whether the pet stands. The first call after an arrival runs the destination's callback.
    bool IsReach();

private:
    Handle<NavMeshAgent> navMeshAgent;
    Action<> onReachDestination;
    Vec3 lastDestination;
};

}  // namespace wm
