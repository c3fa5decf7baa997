/*
 * Starts a flying follower in its idle trigger and picks what later idling looks like: a species
 * not marked as walking keeps SceneRun even at rest.
 */
#include "pets/follow/fly_pet_follow_view.h"

#include "engine/scene/node.h"
#include "pets/tables/pet_config.h"

namespace wm {

FlyPetFollowView::FlyPetFollowView(Handle<Animator> animator, const PetConfig& species,
                                   Handle<Node> petMounter)
    : animator(std::move(animator)), switchIdleToRun(!species.IsWalking), petMounter(std::move(petMounter)) {
    // The parameter hides the member and has been moved from, hence the explicit this.
    SetFollowTrigger(this->animator, "SceneIdle");
}

void FlyPetFollowView::DoIdle() {
    SetFollowTrigger(animator, switchIdleToRun ? "SceneRun" : "SceneIdle");
}

}  // namespace wm
