/*
 * Finds the animator below a scene object's node and passes triggers to it, dropping them when
 * there is none.
 */
#include "world/model/actor_view_base.h"

#include "engine/anim/animator.h"
#include "engine/scene/node.h"

namespace wm {

IActorView::IActorView(SceneObject& sceneObject, Handle<Node> node)
    : sceneObject(sceneObject), animator(node->GetInChildren<Animator>()) {}

void IActorView::Trigger(std::string_view name) {
    if (animator) {
        animator->SetTrigger(name);
    }
}

}  // namespace wm
