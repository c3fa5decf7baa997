#include "world/movement/movers.h"

#include "engine/base/clock.h"
#include "world/movement/actor_nav_mesh.h"
#include "world/players/player_base_object.h"

namespace wm {

// This frame's step may be still to come.
bool PlayerMove::IsReachTargetPos() const {
    return Time::FrameCount() > lastStepFrame + 1;
}

void PlayerMove::SetTargetPosition(Vec3 target) {
    lastStepFrame = Time::FrameCount();
    sceneObject.As<PlayerBaseObject>()->GetActorNavMesh()->Move(target - sceneObject->GetPosition());
}

}  // namespace wm
