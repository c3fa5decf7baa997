#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/base/handle.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "world/model/stylish_type.h"
#include "world/player_role_type.h"

namespace MSG {
struct MsgPlayerAvatarInfo;
}

namespace wm {

class Node;
class SkinnedMeshRenderer;

/// One dressable node of a role model.
class AvatarPart {
public:
    AvatarPart(Handle<Node> node, eAvatarPartType type);

    eAvatarPartType PartType() const { return avatarPartType; }
    Handle<SkinnedMeshRenderer> Renderer() const { return skinnedMeshRenderer; }

    /// The id of the part that it shows, or 0.
    std::uint32_t GetParam1() const { return param1; }
    void SetParam1(std::uint32_t id) { param1 = id; }

    bool IsVisible() const;
    void SetVisible(bool visible);

private:
    Handle<Node> parentGO;
    Handle<SkinnedMeshRenderer> skinnedMeshRenderer;
    eAvatarPartType avatarPartType;
    std::uint32_t param1 = 0;
};

/// Dresses a role model. The parts are drawn as one mesh with one texture, by its child "CombineMesh".
class ActorAvatar {
public:
    ActorAvatar(Handle<Node> model, ePlayerRoleType roleType);

    /// Keeps the record. A part whose asset is missing goes on showing what it did.
    void Refresh(Ref<MSG::MsgPlayerAvatarInfo> info);

    std::uint32_t GetStylishParam(eStylishType type) const;
    const Ref<MSG::MsgPlayerAvatarInfo>& GetAvatarInfo() const { return avatarInfo; }
    Handle<Node> GetSceneNode() const { return parentGO; }

private:
    void CollectBones(Handle<Node> node);
    void changeStylishType(eStylishType type, std::uint32_t id);
    void setAvatarPart(AvatarPart& part, std::uint32_t id);
    void SetPartVisible(eAvatarPartType type, bool visible);
    List<Ref<AvatarPart>> AllParts() const;
    void Combine();

    Handle<Node> parentGO;
    ePlayerRoleType playerRoleType;
    OrderedMap<eStylishType, List<Ref<AvatarPart>>> avatarPartDict;
    std::unordered_map<std::string, Handle<Node>> bonesByName;
    Handle<SkinnedMeshRenderer> combineSmr;
    Ref<MSG::MsgPlayerAvatarInfo> avatarInfo;
};

}  // namespace wm
