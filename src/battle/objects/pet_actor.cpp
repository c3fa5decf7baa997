/*
 * Plays a pet's animations by trigger name and reports when a clip should be over. The animator is
 * looked up once, in the constructor, so a pet that changes its model needs a new actor.
 */
#include "battle/objects/pet_actor.h"

#include "battle/objects/pet_object.h"
#include "battle/room/fight_room.h"
#include "core/co_delegator.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "world/decoration/animator_tool.h"

namespace wm {

PetActor::PetActor(Handle<PetObject> owner) : petObject(std::move(owner)) {
    const Handle<Node> model = petObject->GetSceneNode();
    // Without a model or a species row the animator stays empty, and pausing or resuming does
    // nothing.
    if (model && petObject->GetPetCfg()) {
        animator = model->Get<Animator>(petObject->GetPetCfg()->ResourceName);
    }
}

void PetActor::SetPlaying(bool playing) {
    if (animator) {
        animator->SetEnabled(playing);
    }
}

void PetActor::Trigger(ePetAnimationType type, const Action<>& finished) {
    const std::string name = PetTool::GetPetAnimString(type);
    if (!animator || name.empty()) {
        finished();
        return;
    }
    animator->SetTrigger(name);
    if (finished) {
        // Bound to the room and not to the pet, so a show that waits for the clip goes on even if
        // the pet is released meanwhile.
        CoDelegator::DelaySecondsAction(AnimatorTool::GetAnimationTime(animator, name),
                                        {petObject->GetFightRoom().Get(), finished});
    }
}

}  // namespace wm
