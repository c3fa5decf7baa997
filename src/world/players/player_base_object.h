#pragma once

#include "world/objects/scene_object.h"
#include "world/player_role_type.h"

namespace MSG {
struct MsgPlayerAvatarInfo;
}

namespace wm {

class ActorAvatar;
class ActorNavMesh;
class FollowPetObject;
struct FollowPetInfoAdapter;

/// What the own player and the others share: a dressed model that walks the navigation mesh, head widgets,
/// and perhaps a pet that follows.
class PlayerBaseObject : public SceneObject {
public:
    /// Whether a player that a record describes can be shown. Logs why not.
    static bool CheckDescription(std::uint32_t id, std::uint32_t roleType, Vec3 position, float speed);

    /// Throws when the role has no model.
    PlayerBaseObject(std::uint32_t objectId, std::uint64_t dbid, ePlayerRoleType roleType,
                     Ref<MSG::MsgPlayerAvatarInfo> avatarInfo);

    void Run() override;
    void Release() override;
    void SetSpeed(float value) override;
    void SetPosition(Vec3 position) override;
    void StopWalk() override;

    virtual bool IsStopWalk() const;

    /// Where the pet walks to.
    virtual Vec3 GetFollowPoint();
    virtual void CreateFollowPet() { CreateFollowPetImpl(); }
    virtual void CreateFollowPetImpl() {}
    virtual void CloseFollowPet();

    const Ref<FollowPetObject>& GetFollowPet() const { return followPet; }
    void SetFollowPetVisible(bool visible);

    std::uint64_t GetDBID() const { return dbid; }
    const Ref<ActorAvatar>& GetActorAvatar() const { return actorAvatar; }
    const Ref<ActorNavMesh>& GetActorNavMesh() const { return actorNavMesh; }

protected:
    void ReplaceFollowPet(const FollowPetInfoAdapter& info);

    Ref<FollowPetObject> followPet;

private:
    void AddShadow();

    std::uint64_t dbid;
    Ref<ActorAvatar> actorAvatar;
    Ref<ActorNavMesh> actorNavMesh;
    Handle<Node> followPetMountPoint;
};

}  // namespace wm
