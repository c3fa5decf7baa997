/*
 * Dresses a role model by loading each part into its own renderer and then merging the visible
 * ones into a single skinned mesh. Refresh drives this: changeStylishType and setAvatarPart bring
 * the parts up to date, and Combine collects them, hides them and fills combineSmr. The bones
 * collected by name at construction tie the skeleton of a loaded asset to that of the model.
 * Hidden parts keep their mesh and id between calls, so a part whose id has not changed is merged
 * again without being loaded.
 */
#include "world/model/actor_avatar.h"

#include "assets/local_asset_mgr.h"
#include "core/layer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderable.h"
#include "engine/scene/prefab.h"
#include "protocol/world/avatar.pb.h"
#include "world/model/avatar_tool.h"
#include "world/model/combined_outfits.h"

namespace wm {
namespace {

/// What the parts bring to the combined mesh. Each entry has exactly one texture, be it an empty one.
struct Combination {
    // Adds one entry, one run of bones and one texture for each submesh, so the lists stay in
    // step. A renderer without a mesh adds none of these, though its material may still become the
    // base.
    void Add(const SkinnedMeshRenderer& renderer) {
        if (!material) {
            material = renderer.SharedMaterial();
        }
        const Ref<Mesh>& mesh = renderer.SharedMesh();
        const List<Ref<Material>>& materials = renderer.SharedMaterials();
        for (int subMesh = 0; mesh && subMesh < mesh->SubMeshCount(); ++subMesh) {
            entries.push_back({mesh, subMesh});
            List<Handle<Node>> ownBones = renderer.Bones();
            // Each entry must bring exactly as many bones as its mesh has bind poses, or the bones
            // of all later entries would shift. A mesh with 30 bind poses and two submeshes adds
            // 60 bones, and the next entry starts at 60.
            ownBones.resize(mesh->BindPoses().size());
            bones.Append(ownBones);
            const bool hasMaterial = materials.HasIndex(subMesh) && materials[subMesh];
            textures.push_back(hasMaterial ? materials[subMesh]->mainTexture : nullptr);
        }
    }

    List<CombineInstance> entries;
    List<Handle<Node>> bones;
    List<Ref<Texture>> textures;
    Ref<Material> material;
};

// Male models get no shorts or socks parts, in line with AvatarTool::SetAvatarInfo, which refuses
// those types for them.
bool Wears(ePlayerRoleType role, eStylishType type) {
    return role != ePlayerRoleType::ePST_RoleMale ||
           (type != eStylishType::eST_Shorts && type != eStylishType::eST_Socks);
}

}  // namespace

AvatarPart::AvatarPart(Handle<Node> node, eAvatarPartType type)
    : parentGO(node), skinnedMeshRenderer(node->GetOrAdd<SkinnedMeshRenderer>()), avatarPartType(type) {}

bool AvatarPart::IsVisible() const {
    return parentGO->ActiveSelf();
}

void AvatarPart::SetVisible(bool visible) {
    parentGO->SetActive(visible);
}

ActorAvatar::ActorAvatar(Handle<Node> model, ePlayerRoleType roleType)
    : parentGO(model), playerRoleType(roleType), combineSmr(model->Get<SkinnedMeshRenderer>("CombineMesh")) {
    CollectBones(model);
    for (const eStylishType type : kStylishTypes) {
        for (const eAvatarPartType partType : AvatarTool::GetStylishAvatarType(type)) {
            const Handle<Node> node = model->Find(AvatarTool::GetAvatarMainName(partType));
            if (node && Wears(roleType, type)) {
                // A type enters the dictionary only together with a part, so a list found there is
                // never empty. GetStylishParam relies on that when it takes the front.
                avatarPartDict[type].push_back(MakeRef<AvatarPart>(node, partType));
            }
        }
    }
}

void ActorAvatar::CollectBones(Handle<Node> node) {
    // The first node of a name wins, and a parent is entered before its children. Inactive
    // children are left out with everything below them.
    bonesByName.try_emplace(node->Name(), node);
    for (const Handle<Node>& child : node->Children()) {
        if (child->ActiveSelf()) {
            CollectBones(child);
        }
    }
}

void ActorAvatar::Refresh(Ref<MSG::MsgPlayerAvatarInfo> info) {
    // The record is read at once, so it must not be null.
    const MSG::MsgPlayerAvatarInfo& outfit = *info;
    // The new parts' models are parsed on workers while they are put on one by one.
    List<std::shared_ptr<const void>> ahead;
    for (const auto& [type, parts] : avatarPartDict) {
        const std::uint32_t id = AvatarTool::GetAvatarParam(outfit, type);
        for (const Ref<AvatarPart>& part : parts) {
            if (id != 0 && id != part->GetParam1()) {
                ahead.push_back(
                    LocalAssetMgr::Instance().PrepareAvatarPart(part->PartType(), id, playerRoleType));
            }
        }
    }
    // Drops the old combined mesh first. If nothing turns out to be worn, Combine returns early
    // and the model is left without one.
    combineSmr->SetSharedMesh(nullptr);
    for (const Ref<AvatarPart>& part : AllParts()) {
        // The last Combine hid every part, and setAvatarPart returns early for an unchanged id
        // without showing it. Without this loop such parts would be missing from the new mesh.
        part->SetVisible(true);
    }
    for (const eStylishType type : kStylishTypes) {
        changeStylishType(type, AvatarTool::GetAvatarParam(outfit, type));
    }
    avatarInfo = info;
    Combine();
    Layer::SetLayer(parentGO, Layer::PlayerLayer);
}

std::uint32_t ActorAvatar::GetStylishParam(eStylishType type) const {
    const auto* parts = avatarPartDict.Find(type);
    // The first part answers for its type. After a failed load this is the id still shown, not the
    // one asked for.
    return parts ? parts->front()->GetParam1() : 0;
}

void ActorAvatar::changeStylishType(eStylishType type, std::uint32_t id) {
    const auto* parts = avatarPartDict.Find(type);
    if (!parts) {
        return;
    }
    for (const Ref<AvatarPart>& part : *parts) {
        setAvatarPart(*part, id);
    }
    // The second hair part gives way to a hat. Showing it again when no hair is worn has no
    // effect, because Combine also requires an id other than 0.
    if (type == eStylishType::eST_Hat) {
        SetPartVisible(eAvatarPartType::eAPT_Hair2, id == 0);
    }
}

void ActorAvatar::setAvatarPart(AvatarPart& part, std::uint32_t id) {
    if (id == 0) {
        // Forgetting the id makes a later return to the same part load it again instead of taking
        // the early exit below.
        part.SetParam1(0);
        part.SetVisible(false);
        return;
    }
    if (id == part.GetParam1()) {
        return;
    }
    const Ref<Prefab> asset = LocalAssetMgr::Instance().LoadAvatarPart(part.PartType(), id, playerRoleType);
    const auto source = asset ? asset->Root()->GetInChildren<SkinnedMeshRenderer>() : nullptr;
    if (!source) {
        // The id is left as it was, so the next Refresh with the same outfit tries the load again.
        return;
    }
    // Vertices refer to bones by position, so one that the model lacks has to keep its place.
    List<Handle<Node>> bones;
    for (const Handle<Node>& bone : source->Bones()) {
        // An empty bone slot in the asset is treated like an unknown name. If the second of three
        // bones is missing, the list becomes first, null, third, and vertices bound to the third
        // still find it.
        const auto namesake = bone ? bonesByName.find(bone->Name()) : bonesByName.end();
        bones.push_back(namesake == bonesByName.end() ? nullptr : namesake->second);
    }
    part.Renderer()->SetBones(std::move(bones));
    part.Renderer()->SetSharedMesh(source->SharedMesh());
    part.Renderer()->SetSharedMaterials(source->SharedMaterials());
    part.SetParam1(id);
}

void ActorAvatar::SetPartVisible(eAvatarPartType type, bool visible) {
    for (const Ref<AvatarPart>& part : AllParts()) {
        if (part->PartType() == type) {
            part->SetVisible(visible);
        }
    }
}

List<Ref<AvatarPart>> ActorAvatar::AllParts() const {
    List<Ref<AvatarPart>> all;
    for (const auto& [type, parts] : avatarPartDict) {
        all.Append(parts);
    }
    return all;
}

void ActorAvatar::Combine() {
    Combination outfit;
    for (const Ref<AvatarPart>& part : AllParts()) {
        // Both tests are needed: hair under a hat has an id but is hidden, while a part whose
        // first load failed is visible but has id 0.
        if (part->IsVisible() && part->GetParam1() != 0) {
            outfit.Add(*part->Renderer());
        }
        // Hidden only after it has been read, and whether or not it was added, so that no part is
        // drawn a second time beside the combined mesh.
        part->SetVisible(false);
    }
    if (outfit.entries.empty()) {
        return;
    }
    const CombinedOutfits::Outfit combined =
        CombinedOutfits::Instance().Combine(std::move(outfit.entries), outfit.textures);
    combineSmr->SetSharedMesh(combined.mesh);
    combineSmr->SetBones(std::move(outfit.bones));
    // The material of the first part that has one serves the whole mesh. If none has, a new one is
    // made so that the atlas has somewhere to go.
    combineSmr->SetSharedMaterials({outfit.material ? outfit.material : MakeRef<Material>()});
    combineSmr->GetMaterial()->mainTexture = combined.atlas;
}

}  // namespace wm
