#include "world/objects/object_commands.h"

#include "engine/base/pending.h"

namespace wm {

void ObjectCommandMove::Cancel() {
    if (IsRunning()) {
        Pending("ActorView.Stop");
    }
}

bool ObjectCommandMove::IsRunning() const {
    // Whether the object's view is in `eAS_Run`.
    Pending("ActorView.IsAnimState");
    return false;
}

void ObjectCommandStopMove::Start() {
    Pending("ActorView.Stop");
}

}  // namespace wm
