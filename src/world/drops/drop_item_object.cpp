/*
 * Puts a pooled model in the world for a drop and copies the drop's row onto a component of its
 * node. The model is borrowed: Release hands it back to the pool.
 */
#include "world/drops/drop_item_object.h"

#include "engine/scene/node.h"
#include "world/drops/drop_item_config.h"
#include "world/objects/ground.h"
#include "world/objects/scene_object_pool.h"

namespace wm {

void DropItemConfigInfo::Awake() {
    initPos = node->Position();
}

void DropItemConfigInfo::FillDataWithCfg(const Ref<DropItemConfig>& row) {
    if (!row) {
        return;
    }
    ID = row->ID;
    type = row->Type;
    pickRange = row->PickRange;
    itemId = row->ItemId;
    itemNumber = row->ItemNumber;
    // Taken again because a reused model may carry a component that woke at an earlier place.
    initPos = node->Position();
}

bool DropItemConfigInfo::IsInPickRange(Vec3 playerPosition) const {
    // Compares squares, which spares a root: a range of 3 admits up to 9, the edge included.
    return SqrGroundDistance(playerPosition, node->Position()) <= pickRange * pickRange;
}

DropItemObject::DropItemObject(std::uint32_t objectId, Ref<DropItemConfig> row, Vec3 position)
    : SceneObject(objectId, eSceneNodeType::eGOT_DropItem), dropItemCfg(std::move(row)) {
    // Under its pool, the model survives scene loads.
    sceneNode = SceneObjectPool::Instance().SpawnDropItem(dropItemCfg->Model);
    // Must come before the row is filled in, which records this position as `initPos`.
    sceneNode->SetPosition(position);
    dropItemConfigInfo = sceneNode->GetOrAdd<DropItemConfigInfo>();
    dropItemConfigInfo->FillDataWithCfg(dropItemCfg);
}

void DropItemObject::Release() {
    SceneObjectPool::Instance().DespawnDropItem(std::exchange(sceneNode, nullptr));
}

}  // namespace wm
