/*
 * Puts an NPC's pooled model into the scene and hands it back. The constructor takes a model from
 * the pool, fits it with components filled from the config row and, unless the row is an empty
 * one, adds the name plate and the map mark. Release undoes this in turn, with the model last.
 * Components stay on a model between uses, which is why they are fetched with GetOrAdd and set
 * anew.
 */
#include "world/npc/npc_object.h"

#include "core/game_tool.h"
#include "core/layer.h"
#include "engine/gui/map/map_settings.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "protocol/world/npc.pb.h"
#include "world/movement/actor_nav_mesh.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_config_info.h"
#include "world/npc/npc_in_the_way.h"
#include "world/npc/npc_walk_around.h"
#include "world/objects/head_widgets.h"
#include "world/objects/scene_object_pool.h"

namespace wm {
namespace {

constexpr int kNpcMapMarker = 3;
constexpr Vec3 kColliderCenter{0, 1, 0};
constexpr float kColliderRadius = 0.8F;
constexpr float kColliderHeight = 2.5F;

}  // namespace

NpcObject::NpcObject(std::uint32_t objId, eSceneNodeType eGOT, Ref<NpcConfig> row, Vec3 pos)
    : SceneObject(objId, eGOT), npcCfg(std::move(row)) {
    // Comes first because the later steps work on sceneNode. The row must not be null, since each
    // step reads it.
    BuildModel(pos);
    AddComponents(pos);
    if (!IsEmptyNpc()) {
        AddHeadWidgets();
    }
}

void NpcObject::BuildModel(Vec3 pos) {
    sceneNode = SceneObjectPool::Instance().SpawnNpc(npcCfg->Model);
    sceneNode->SetActive(true);
    GameTool::DontDestroyChildOnLoad(sceneNode);
    sceneNode->SetPosition(pos);
    sceneNode->SetEulerAngles(npcCfg->Rotation);
    Layer::SetLayer(sceneNode, Layer::NPCLayer);
}

void NpcObject::AddComponents(Vec3 pos) {
    npcConfigInfo = sceneNode->GetOrAdd<NpcConfigInfo>();
    // Filled before Init below, whose set-up reads the walking speed and the range from this
    // component.
    npcConfigInfo->FillDataWithCfg(npcCfg);
    npcWalkAround = sceneNode->GetOrAdd<NpcWalkAround>();
    npcWalkAround->Init(IsEmptyNpc());
    if (!IsEmptyNpc() && npcWalkAround->GetActoreNavMesh()) {
        npcWalkAround->GetActoreNavMesh()->SetPosition(pos);
    }
    if (npcCfg->npcInTheWayCfg) {
        npcInTheWay = sceneNode->GetOrAdd<NpcInTheWay>();
        npcInTheWay->FillDataWithCfg(npcCfg->npcInTheWayCfg);
    }
    const Handle<CapsuleCollider> collider = sceneNode->GetOrAdd<CapsuleCollider>();
    collider->center = kColliderCenter;
    collider->radius = kColliderRadius;
    collider->height = kColliderHeight;
}

void NpcObject::AddHeadWidgets() {
    nameWidget = MakeRef<SceneObjectNameWidget>(GetHeadSceneNode(), GetObjectType());
    nameWidget->SetName(npcCfg->Name);
    // A model back from the pool keeps the mark that its last NPC's release turned off.
    const Handle<MapItem> marker = sceneNode->GetOrAdd<MapItem>();
    marker->kind = kNpcMapMarker;
    marker->SetEnabled(true);
}

void NpcObject::Release() {
    // Each member is emptied as it is released, so a second Release finds nothing left to do.
    if (nameWidget) {
        std::exchange(nameWidget, nullptr)->Release();
    }
    if (titleWidget) {
        std::exchange(titleWidget, nullptr)->Release();
    }
    // Must happen while sceneNode is still held, because the despawn below empties it.
    if (const Handle<MapItem> marker = sceneNode ? sceneNode->Get<MapItem>() : nullptr) {
        marker->SetEnabled(false);
    }
    if (sceneNode) {
        SceneObjectPool::Instance().DespawnNPC(std::exchange(sceneNode, nullptr));
    }
}

void NpcObject::FaceTo(Vec3 targetPos) {
    if (npcCfg->IsTalkRotation) {
        SceneObject::FaceTo(targetPos);
    }
}

void NpcObject::StopWalk() {
    SceneObject::StopWalk();
    if (npcWalkAround) {
        npcWalkAround->Stop();
    }
}

bool NpcObject::IsEmptyNpc() const {
    return npcCfg->IsEmptyModel();
}

}  // namespace wm
