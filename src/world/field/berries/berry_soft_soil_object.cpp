/*
 * Builds a berry plot from its config row as a placed node, with a component that answers the
 * trigger range and a stage object for the plant. The constructor makes the node first, because
 * the other two are attached to it. Growth states come in later through SetBerrySoftSoilObject,
 * which keeps the latest one and passes it on to the stage object.
 */
#include "world/field/berries/berry_soft_soil_object.h"

#include "core/game_tool.h"
#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "world/field/berries/berry_config.h"
#include "world/objects/ground.h"

namespace wm {
namespace {

Handle<Node> MakePlotNode(const BerrySoftSoilConfig& row, Vec3 position) {
    const Handle<Node> node = Node::Create(Format("BerrySoftSoil{0}", row.ID));
    node->SetPosition(position);
    node->SetEulerAngles(row.Rotation);
    // Its pooled models live under it, and must not go with a scene.
    GameTool::DontDestroyChildOnLoad(node);
    return node;
}

}  // namespace

void BerrySoftSoilConfigInfo::Awake() {
    initPos = node->Position();
}

void BerrySoftSoilConfigInfo::FillDataWithCfg(const Ref<BerrySoftSoilConfig>& row) {
    if (!row) {
        return;
    }
    ID = row->ID;
    SceneId = row->SceneId;
    TriggerRange = row->TriggerRange;
    initPos = node->Position();
}

bool BerrySoftSoilConfigInfo::IsInTriggerRange(Vec3 playerPosition) const {
    // Both sides are squared, which spares a square root. The default range of 1.3 gives a limit
    // of 1.69, and a player exactly on the edge is inside.
    return SqrGroundDistance(playerPosition, node->Position()) <= TriggerRange * TriggerRange;
}

BerrySoftSoilObject::BerrySoftSoilObject(std::uint32_t objectId, Ref<BerrySoftSoilConfig> row, Vec3 position)
    : SceneObject(objectId, eSceneNodeType::eGOT_BerrySoftSoil),
      berrySoftSoilCfg(std::move(row)),
      berryPlantStageObj(nullptr) {
    // Uses the member because row has already been moved from. The member must hold a row, since
    // it is dereferenced here.
    sceneNode = MakePlotNode(*berrySoftSoilCfg, position);
    berrySoftSoilConfigInfo = sceneNode->GetOrAdd<BerrySoftSoilConfigInfo>();
    berrySoftSoilConfigInfo->FillDataWithCfg(berrySoftSoilCfg);
    berryPlantStageObj = BerryPlantStageObject(sceneNode);
}

void BerrySoftSoilObject::Release() {
    berryPlantStageObj.Release();
    SceneObject::Release();
}

void BerrySoftSoilObject::SetBerrySoftSoilObject(Ref<MSG::MsgBerrySoftSoilInfoSync> state) {
    berrySoftSoilInfoSync = std::move(state);
    berryPlantStageObj.Refresh(berrySoftSoilInfoSync);
}

}  // namespace wm
