/*
 * Starts and cancels by way of the object's view, whose run animation tells whether a walk is
 * under way.
 */
#include "world/objects/object_commands.h"

#include "world/movement/actor_view.h"

namespace wm {

void ObjectCommandMove::Cancel() {
    if (IsRunning()) {
        sceneObject->GetActorView()->Stop();
    }
}

bool ObjectCommandMove::IsRunning() const {
    return sceneObject->GetActorView()->IsAnimState(eAnimState::eAS_Run);
}

void ObjectCommandStopMove::Start() {
    sceneObject->GetActorView()->Stop();
}

}  // namespace wm
