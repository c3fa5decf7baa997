/*
 * Passes on the animator's run, bike and skate events as one step each and ignores events with
 * other names.
 */
#include "world/players/player_animator_event.h"

#include "engine/anim/animator.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(PlayerAnimatorEvent);

void PlayerAnimatorEvent::Start() {
    node->Get<Animator>()->OnEvent.Add(this, &PlayerAnimatorEvent::OnAnimationEvent);
}

void PlayerAnimatorEvent::OnAnimationEvent(const std::string& name) {
    if (name == "Run" || name == "BikeRun" || name == "SkateRun") {
        AddWalkStepNumberAction(1);
    }
}

}  // namespace wm
