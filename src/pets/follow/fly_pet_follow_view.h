#pragma once

#include "engine/base/handle.h"
#include "pets/follow/follow_view.h"

namespace wm {

class Node;

/// Animates a flying follower by the triggers alone: its mount point keeps its height.
class FlyPetFollowView : public IFollowView {
public:
    FlyPetFollowView(Handle<Animator> animator, const PetConfig& species, Handle<Node> petMounter);

    void DoRun() override { SetFollowTrigger(animator, "SceneRun"); }
    void DoIdle() override;
    void DoWalk() override { SetFollowTrigger(animator, "SceneWalk"); }

private:
    Handle<Animator> animator;
    bool switchIdleToRun;
    Handle<Node> petMounter;
};

}  // namespace wm
