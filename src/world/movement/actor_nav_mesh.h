#pragma once

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace wm {

class NavMeshAgent;
class Node;

/// The moves of one model on the navigation mesh. Without a usable agent only `SetPosition` moves it.
class ActorNavMesh {
public:
    explicit ActorNavMesh(Handle<Node> node);

    /// Once a frame: notices an arrival.
    void Run();

    void SetSpeed(float speed);
    float GetSpeed() const;
    bool IsStop() const;

    /// Ignored, with its callback, while the node is off the mesh.
    void SetDestination(Vec3 position, Action<> onReached = {});

    /// Turns and steps at once, staying on the mesh.
    void Move(Vec3 offset);

    /// Stopping drops the destination and its callback.
    void SetStop(bool stop);
    void SetPosition(Vec3 position);

    bool isCanUseNavMeshAgent() const;
    bool IsAgentOnNavMesh() const;

    /// True for an idle agent too. An arrival releases the agent and calls its callback, once.
    bool pathComplete();

private:
    void TurnTo(Vec3 point);

    Handle<Node> parentGO;
    Handle<NavMeshAgent> navMeshAgent;
    Action<> onReachDestination;
};

}  // namespace wm
