#include "pets/follow/follow_view.h"

#include "engine/anim/animator.h"

namespace wm {

std::unique_ptr<IFollowView> FollowViewFactory::Generator(const Ref<PetConfig>&) {
    return nullptr;
}

// A trigger stays set until it is used, so only the latest of a frame may stand.
void SetFollowTrigger(const Handle<Animator>& animator, std::string_view name) {
    if (animator) {
        for (const std::string_view other : {"SceneIdle", "SceneRun", "SceneWalk"}) {
            animator->ResetTrigger(other);
        }
        animator->SetTrigger(name);
    }
}

}  // namespace wm
