#pragma once

#include "pets/follow/follow_nav_mesh.h"
#include "pets/follow/pet_follow_view.h"

namespace wm {

class PlayerBaseObject;

/// Decides each frame whether a following pet stands, runs after its player or jumps to him.
class FollowLogic : public Tracked {
public:
    // Not constant: `EasyFollowTest` tunes them.
    static inline float FLASH_DISTANCE = 20;
    static inline float Y_FLASH_DISTANCE = 6;

    /// Where a player puts the point his pet follows, along his facing.
    static inline float FOLLOW_BACK_DISTANCE = -2.5F;
    static inline float HOLD_DISTANCE = 2.5F;
    static inline float STOP_DISTANCE = 1.5F;
    static inline float STANDARD_DISTANCE = 10;

    /// Shares of the player's speed, next to him and from the standard distance on.
    static inline float SPEED_MIN = 0.9F;
    static inline float SPEED_MAX = 0.95F;

    /// The player owns the pet, and the pet this.
    FollowLogic(PlayerBaseObject& target, FollowPetObject& followPet);

    void Run();
    void FlashToNearby();

    /// Hurries there; only a jump or the arrival ends the run, however near the player it passes.
    void SetDestination(Vec3 point);

    FollowNavMesh& GetNavMesh() { return navMesh; }
    PetFollowView& GetFollowView() { return followerView; }

    /// When set, the next run jumps to the player and clears it.
    bool isFirstBorn = false;

private:
    void Steer();
    void RunTo(Vec3 point, float speed);
    void OnReachDestination();
    void FacePlayer();

    PlayerBaseObject& target;
    FollowPetObject& followPet;
    PetFollowView followerView;
    FollowNavMesh navMesh;
    bool isHurrying = false;

    // Made once: each new goal would otherwise allocate its callback.
    Action<> onReached;
};

}  // namespace wm
