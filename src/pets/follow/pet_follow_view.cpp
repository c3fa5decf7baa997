#include "pets/follow/pet_follow_view.h"

#include "engine/anim/animator.h"
#include "pets/follow/follow_pet_object.h"
#include "pets/tables/pet_config.h"

namespace wm {

PetFollowView::PetFollowView(FollowPetObject& followPet)
    : followPet(followPet), switchIdleToRun(!followPet.GetPetInfo().petConfig->IsWalking) {
    Trigger("SceneIdle");
}

void PetFollowView::DoRun() {
    followPet.OnMotionStateChanged(FollowPetObject::Motion::Run);
    Trigger("SceneRun");
}

void PetFollowView::DoIdle() {
    if (switchIdleToRun) {
        DoRun();
        return;
    }
    followPet.OnMotionStateChanged(FollowPetObject::Motion::Idle);
    Trigger("SceneIdle");
}

// A trigger stays set until it is used, so only the latest of a frame may stand.
void PetFollowView::Trigger(std::string_view name) {
    if (const Handle<Animator> animator = followPet.GetAnimator()) {
        for (const std::string_view other : {"SceneIdle", "SceneRun", "SceneWalk"}) {
            animator->ResetTrigger(other);
        }
        animator->SetTrigger(name);
    }
}

}  // namespace wm
