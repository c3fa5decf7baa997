/*
 * Copies an NPC row's ranges onto its scene component and tells whether a player stands within its
 * fight radar. The radar's polygon is built once, when the row is filled in, while the circle is
 * measured from the node's current position at each call.
 */
#include "world/npc/npc_config_info.h"

#include "engine/scene/node.h"
#include "world/npc/npc_config.h"
#include "world/objects/ground.h"

namespace wm {

void NpcConfigInfo::FillDataWithCfg(const Ref<NpcConfig>& row) {
    if (!row) {
        return;
    }
    npcName = row->Name;
    talkRange = row->TalkRange;
    range = row->Range;
    walkSpeed = row->WalkSpeed;
    walkRange = row->WalkRange;
    fightRadar = row->FightRadar;
    fightRadarRectRotationY = row->FightRadarRectRotationY;
    fightRadarRect = row->FightRadarRect;
    // Must be set before the polygon is built from it. GetFightRadarRect later passes this saved
    // position along with the current one.
    initPos = CurrentPosition();
    retctRadarPloygon2 = fightRadarRect.BuildPolygon(initPos, CurrentPosition(), fightRadarRectRotationY);
}

bool NpcConfigInfo::IsInFightRadar(Vec3 playerPos) const {
    if (retctRadarPloygon2) {
        return retctRadarPloygon2->Contains(GroundPoint(playerPos));
    }
    if (fightRadar > 0) {
        // Compares squares to spare a root: a radar of 3 reaches a squared ground distance of 9.
        return fightRadar * fightRadar >= SqrGroundDistance(playerPos, CurrentPosition());
    }
    return false;
}

std::array<Vec3, 4> NpcConfigInfo::GetFightRadarRect() const {
    return fightRadarRect.Corners(initPos, CurrentPosition(), fightRadarRectRotationY);
}

Vec3 NpcConfigInfo::CurrentPosition() const {
    return node ? node->Position() : Vec3();
}

}  // namespace wm
