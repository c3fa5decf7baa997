#pragma once

#include "engine/nav/nav_mesh_data.h"
#include "world/objects/move.h"

namespace wm {

/// Walks another player along the navigation mesh to where the server has seen them.
class ProxyPlayerMove : public IMove {
public:
    using IMove::IMove;

    /// Also when there is no way to the target, so that the player does not run on the spot.
    bool IsReachTargetPos() const override { return path.corners.empty(); }
    void SetTargetPosition(Vec3 target) override;
    void Move(float distance) override;

private:
    void Clear();

    NavMeshPath path;
    int currentWaypoint = 0;
};

}  // namespace wm
