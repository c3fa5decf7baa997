/*
 * Turns idle and run orders into a new model height and an animator trigger. When the species'
 * IsWalking is false, DoIdle hands over to DoRun, so height and trigger both stay those of
 * running.
 */
#include "pets/follow/pet_follow_view.h"

#include "pets/follow/follow_pet_object.h"
#include "pets/tables/pet_config.h"

namespace wm {

// Reads the species row at once, so the pet must have one.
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

void PetFollowView::Trigger(std::string_view name) {
    SetFollowTrigger(followPet.GetAnimator(), name);
}

}  // namespace wm
