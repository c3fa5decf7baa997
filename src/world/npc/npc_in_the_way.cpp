/*
 * Keeps an NPC's blocking rectangle with its conditions and tests whether a player stands in it.
 * Start and FillDataWithCfg both rebuild the polygon from the current fields, so it fits the row
 * whichever of them runs last.
 */
#include "world/npc/npc_in_the_way.h"

#include "engine/scene/node.h"
#include "world/npc/npc_config.h"

namespace wm {
namespace {

// A spot of the village where the way must always stay open.
constexpr Vec2 kAlwaysOpen{61.52F, 112.16F};

}  // namespace

void NpcInTheWay::Start() {
    BuildPolygon();
}

void NpcInTheWay::FillDataWithCfg(const Ref<NpcInTheWayConfig>& row) {
    if (!row) {
        return;
    }
    checkRect = row->CheckRect;
    checkRectRotationY = row->CheckRectRotationY;
    returnPos = row->ReturnPos;
    lv = row->Level;
    accptedQuestId = row->AccptedQuestId;
    unfinishedQuestId = row->UnfinishedQuestId;
    ownItemId = row->OwnItemId;
    gymDefeatedNpc = row->GymDefeatedNpc;
    actualTalkContent = row->TalkContent;
    BuildPolygon();
}

bool NpcInTheWay::IsInCheckRect(Vec3 playerPos) const {
    // Both coordinates must match exactly; a point only slightly off goes through the polygon
    // test.
    if (playerPos.x == kAlwaysOpen.x && playerPos.z == kAlwaysOpen.y) {
        return false;
    }
    // Before the polygon exists nothing is blocked.
    return retctPloygon2 && retctPloygon2->Contains(GroundPoint(playerPos));
}

std::array<Vec3, 4> NpcInTheWay::GetCheckRect() {
    // Moves initPos to where the node stands now, but leaves the polygon as it was last built.
    initPos = node->Position();
    return checkRect.Corners(initPos, initPos, checkRectRotationY);
}

void NpcInTheWay::BuildPolygon() {
    initPos = node->Position();
    retctPloygon2 = checkRect.BuildPolygon(initPos, initPos, checkRectRotationY);
}

}  // namespace wm
