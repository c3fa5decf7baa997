/*
 * Picks the mover for an object and supplies the default straight-line step and arrival test.
 */
#include "world/objects/move.h"

#include "core/game_tool.h"
#include "world/movement/movers.h"
#include "world/objects/ground.h"
#include "world/players/player_object.h"
#include "world/players/proxy_player_move.h"
#include "world/players/proxy_player_object.h"

namespace wm {
namespace {

// The comparison uses squares, so the limit is 0.64: offsets of 0.5 and 0.6 give 0.61 and count as
// arrived.
constexpr float kReachDistance = 0.8F;

}  // namespace

Ref<IMove> IMove::CreateMove(Handle<SceneObject> object) {
    // Both player classes share the ids of `eGOT_Player`, so the cast tells them apart, not the
    // type.
    if (object.As<PlayerObject>()) {
        return MakeRef<PlayerMove>(object);
    }
    if (object.As<ProxyPlayerObject>()) {
        return MakeRef<ProxyPlayerMove>(object);
    }
    if (object && object->GetObjectType() == eSceneNodeType::eGOT_Npc) {
        return MakeRef<NpcMove>(object);
    }
    return nullptr;
}

bool IMove::IsReachTargetPos() const {
    return SqrGroundDistance(sceneObject->GetPosition(), targetPos) < kReachDistance * kReachDistance;
}

void IMove::Move(float distance) {
    const Vec3 position = sceneObject->GetPosition();
    // The direction is taken afresh from the current position at each call.
    sceneObject->SetPosition(position + GameTool::GetVector3(Normalized(targetPos - position) * distance));
}

}  // namespace wm
