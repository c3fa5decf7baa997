#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "pets/follow/follow_pet_info_adapter.h"

namespace wm {

class Animator;
class FollowLogic;
class NavMeshAgent;
class Node;
class PlayerBaseObject;

/// The pet that trails a player in the world: a model on a carrier that walks the navigation mesh.
class FollowPetObject : public Tracked {
public:
    enum class Motion : int { Idle = 1, Run = 2 };

    /// The player owns this, and releases it.
    FollowPetObject(FollowPetInfoAdapter info, PlayerBaseObject& player)
        : followedPlayer(player), petInfoAdapter(std::move(info)) {}

    /// Builds the pet at that point; its first run takes it to its player. Without a species or a model there
    /// is none, and no call does anything.
    void Init(Vec3 startPosition);
    void Run();
    void Release();

    void SetPetCfgId(std::uint32_t petCfgId);
    void SetPosition(Vec3 position);
    Vec3 GetPosition() const;
    void SetVisible(bool visible);
    void OnMotionStateChanged(Motion state);

    Handle<Node> GetSceneNode() const { return petMounter; }
    Handle<Node> GetMounter() const { return petMounter; }
    Handle<Node> GetPetEntity() const { return petEntity; }
    Handle<Node> GetMountedPosTransform() const { return mountedPosTrans; }
    Handle<Animator> GetAnimator() const { return petAnimator; }
    Handle<NavMeshAgent> GetNavMeshAgent() const { return navMeshAgent; }
    const Ref<FollowLogic>& GetFollowLogic() const { return followController; }
    const FollowPetInfoAdapter& GetPetInfo() const { return petInfoAdapter; }
    PlayerBaseObject& GetPlayer() const { return followedPlayer; }

private:
    /// False, logged, without the carrier template.
    bool BuildCarrier(const PetConfig& species);
    void OnEnterFight() { SetVisible(false); }
    void OnExitFight() { SetVisible(true); }

    Handle<Animator> petAnimator;
    Handle<NavMeshAgent> navMeshAgent;
    Handle<Node> petEntity;
    Handle<Node> petMounter;
    Handle<Node> mountedPosTrans;
    PlayerBaseObject& followedPlayer;
    FollowPetInfoAdapter petInfoAdapter;
    Ref<FollowLogic> followController;
    float firstY = 0;
};

}  // namespace wm
