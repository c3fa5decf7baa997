#pragma once

#include <string_view>

#include "pets/follow/follow_view.h"

namespace wm {

class FollowPetObject;

/// Animates a following pet. A species that does not walk keeps its running motion at rest.
class PetFollowView : public IFollowView {
public:
    /// The pet outlives its view.
    explicit PetFollowView(FollowPetObject& followPet);

    void DoRun() override;
    void DoIdle() override;
    void DoWalk() override { Trigger("SceneWalk"); }

private:
    void Trigger(std::string_view name);

    FollowPetObject& followPet;
    bool switchIdleToRun;
};

}  // namespace wm
