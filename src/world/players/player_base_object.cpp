/*
 * Builds a player's model with its outfit, shadow, navigation and head widgets, and keeps the
 * following pet in step with it. Speed, position and stopping go to the base class and then to the
 * navigation object, so both hold the same state. The pet is optional: it is run, shown and closed
 * only while there is one.
 */
#include "world/players/player_base_object.h"

#include "assets/local_asset_mgr.h"
#include "core/game_tool.h"
#include "core/layer.h"
#include "engine/base/log.h"
#include "engine/gui/map/map_settings.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/prefab.h"
#include "pets/follow/follow_logic.h"
#include "pets/follow/follow_pet_object.h"
#include "protocol/world/avatar.pb.h"
#include "world/model/actor_avatar.h"
#include "world/movement/actor_nav_mesh.h"
#include "world/objects/head_widgets.h"

namespace wm {
namespace {

constexpr char kMountPointName[] = "PetMountPoint";
const Vec3 kShadowPosition(0, 0.2F, 0);
const Vec3 kShadowScale(0.7F, 1, 0.7F);

}  // namespace

bool PlayerBaseObject::CheckDescription(std::uint32_t id, std::uint32_t roleType, Vec3 position,
                                        float speed) {
    // The cast accepts any number, so the range is checked afterwards: 1 and 2 pass, while 0
    // (ePST_None) and 3 are refused.
    const auto role = static_cast<ePlayerRoleType>(roleType);
    if (role != ePlayerRoleType::ePST_RoleMale && role != ePlayerRoleType::ePST_RoleFemale) {
        Log::Error("Player {0} has the unknown role type {1}", id, roleType);
        return false;
    }
    // A NaN or an infinity is stopped here, before it can reach the node's transform or the
    // navigation agent.
    if (!IsFinite(position) || !std::isfinite(speed)) {
        Log::Error("The position or speed of player {0} is not finite", id);
        return false;
    }
    return true;
}

PlayerBaseObject::PlayerBaseObject(std::uint32_t objectId, std::uint64_t dbid, ePlayerRoleType roleType,
                                   Ref<MSG::MsgPlayerAvatarInfo> avatarInfo)
    : SceneObject(objectId, eSceneNodeType::eGOT_Player), dbid(dbid) {
    // The node comes first because everything below attaches to it or is built from it.
    sceneNode = LocalAssetMgr::Instance().LoadRole(roleType)->Instantiate();
    GameTool::DontDestroyChildOnLoad(sceneNode);
    Layer::SetLayer(sceneNode, Layer::PlayerLayer);

    actorAvatar = MakeRef<ActorAvatar>(sceneNode, roleType);
    // Without an outfit the model keeps the clothes that it comes with.
    if (avatarInfo) {
        actorAvatar->Refresh(avatarInfo);
    }
    AddShadow();

    // Added before ActorNavMesh is built on the same node, so that the agent is already there.
    sceneNode->GetOrAdd<NavMeshAgent>();
    actorNavMesh = MakeRef<ActorNavMesh>(sceneNode);

    nameWidget = MakeRef<SceneObjectNameWidget>(GetHeadSceneNode(), GetObjectType());
    titleWidget = MakeRef<SceneObjectTitleWidget>(GetHeadSceneNode(), GetObjectType());
}

void PlayerBaseObject::AddShadow() {
    const Ref<Prefab> prefab = LocalAssetMgr::Instance().LoadResource<Prefab>("Prefab", "BlobShadow");
    // As a child of the model, the shadow moves with it; its position and scale are local to the
    // model.
    const Handle<Node> blobGO = prefab->Instantiate(sceneNode);
    blobGO->SetLocalPosition(kShadowPosition);
    blobGO->SetLocalScale(kShadowScale);
    Layer::SetLayer(blobGO, Layer::PlayerLayer);
}

void PlayerBaseObject::Run() {
    SceneObject::Run();
    actorNavMesh->Run();
    if (followPet) {
        followPet->Run();
    }
}

void PlayerBaseObject::Release() {
    // Not every player has a map marker, and the node may be gone already, so both are tested.
    // This runs ahead of the base release while sceneNode can still be used.
    if (const Handle<MapItem> marker = sceneNode ? sceneNode->Get<MapItem>() : nullptr) {
        marker->SetEnabled(false);
    }
    SceneObject::Release();
    CloseFollowPet();
}

void PlayerBaseObject::SetSpeed(float value) {
    SceneObject::SetSpeed(value);
    actorNavMesh->SetSpeed(value);
}

void PlayerBaseObject::SetPosition(Vec3 position) {
    SceneObject::SetPosition(position);
    actorNavMesh->SetPosition(position);
}

void PlayerBaseObject::StopWalk() {
    SceneObject::StopWalk();
    actorNavMesh->SetStop(true);
}

bool PlayerBaseObject::IsStopWalk() const {
    // The navigation object alone answers this; no separate flag is kept here that could disagree
    // with it.
    return actorNavMesh->IsStop();
}

Vec3 PlayerBaseObject::GetFollowPoint() {
    // The mount point is looked up once and kept. A model that has no node of that name gets one
    // on the first call.
    if (!followPetMountPoint) {
        followPetMountPoint = sceneNode->FindByName(kMountPointName);
    }
    if (!followPetMountPoint) {
        followPetMountPoint = Node::Create(kMountPointName, sceneNode);
        // Set once in world space, along the direction the model faces now. Being a child of the
        // model, the point then moves and turns with the player, so later calls only read it.
        followPetMountPoint->SetPosition(GetPosition() +
                                         sceneNode->Forward() * FollowLogic::FOLLOW_BACK_DISTANCE);
    }
    return followPetMountPoint->Position();
}

void PlayerBaseObject::CloseFollowPet() {
    if (followPet) {
        // Release comes before the reference is dropped, and clearing the reference makes a second
        // call do nothing.
        followPet->Release();
        followPet = nullptr;
    }
}

// The new pet comes out where the old one stood.
void PlayerBaseObject::ReplaceFollowPet(const FollowPetInfoAdapter& info) {
    // Read before the old pet is closed, since closing drops it. With no old pet, Init gets a
    // default Vec3.
    const Vec3 position = followPet ? followPet->GetPosition() : Vec3();
    CloseFollowPet();
    followPet = MakeRef<FollowPetObject>(info, *this);
    followPet->Init(position);
}

void PlayerBaseObject::SetFollowPetVisible(bool visible) {
    if (followPet) {
        followPet->SetVisible(visible);
    }
}

}  // namespace wm
