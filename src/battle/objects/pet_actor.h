#pragma once

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "pets/pet_enums.h"

namespace wm {

class Animator;
class PetObject;

/// The acting of a pet's model, as against the moves of its whole body.
class PetActor {
public:
    explicit PetActor(Handle<PetObject> owner);

    void Pause() { SetPlaying(false); }
    void Resume() { SetPlaying(true); }

    /// `finished` follows after the clip, or at once when there is nothing to play; never after the battle.
    void Trigger(ePetAnimationType type, const Action<>& finished = {});
    Handle<Animator> GetAnimator() const { return animator; }

private:
    void SetPlaying(bool playing);

    Handle<PetObject> petObject;
    Handle<Animator> animator;
};

}  // namespace wm
