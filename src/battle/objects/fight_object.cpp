/*
 * Destroys, hides and locates the scene model of a battle object.
 */
#include "battle/objects/fight_object.h"

#include "engine/scene/node.h"

namespace wm {

void IFightObject::Release() {
    // The member is emptied first, so a second release finds no model to destroy.
    if (const Handle<Node> model = std::exchange(sceneNode, nullptr)) {
        model->Destroy();
    }
    EndLifetime();
}

void IFightObject::SetVisible(bool visible) {
    if (sceneNode) {
        sceneNode->SetActive(visible);
    }
}

// Needs a model, unlike `SetVisible`, which does nothing without one.
Vec3 IFightObject::GetPosition() const {
    return sceneNode->Position();
}

}  // namespace wm
