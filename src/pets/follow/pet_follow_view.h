#pragma once

#include <string_view>

namespace wm {

class FollowPetObject;

/// Animates a following pet. A species that does not walk keeps its running motion at rest.
class PetFollowView {
public:
    /// The pet outlives its view.
    explicit PetFollowView(FollowPetObject& followPet);

    void DoRun();
    void DoIdle();
    void DoWalk() { Trigger("SceneWalk"); }

private:
    void Trigger(std::string_view name);

    FollowPetObject& followPet;
    bool switchIdleToRun;
};

}  // namespace wm
