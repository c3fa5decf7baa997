/*
 * Asks the server to enter or leave a zone and keeps what it reports back. Requests change nothing
 * locally: the info sync fills the zone row and the list of beaten NPCs, and the exit reply
 * empties both. Whether the player is inside is judged from the current scene instead, so that
 * answer and the stored state can differ until a message arrives.
 */
#include "pets/growth/evolve_stone_zone_mgr.h"

#include "net/net_mgr.h"
#include "protocol/world/evolve_stone_zone.pb.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {

WM_CONFIG_TABLE(EvolveStoneZoneConfigMgr);
WM_GAME_MODULE(EvolveStoneZoneMgr);

void EvolveStoneZoneConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, SceneId, CostItem, Npc, NpcGetItem, MapGetItem);
}

void EvolveStoneZoneMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_EVOLVESTONEZONE_INFO_SYNC, this, &EvolveStoneZoneMgr::OnInfoSync);
    net.RegMsgAction(MSG_EVOLVESTONEZONE_EXIT_RES, this, &EvolveStoneZoneMgr::OnExitRes);
}

void EvolveStoneZoneMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void EvolveStoneZoneMgr::EnterReq(std::uint32_t zoneId) {
    if (IsInEvolveStoneZone() || !EvolveStoneZoneConfigMgr::Instance().GetConfig(zoneId)) {
        return;
    }
    MSG::MsgEvolveStoneZoneEnterReq request;
    request.id = zoneId;
    NetMgr::Instance().SendMsg(MSG_EVOLVESTONEZONE_ENTER_REQ, request);
}

void EvolveStoneZoneMgr::Exit() {
    if (IsInEvolveStoneZone()) {
        NetMgr::Instance().SendMsg(MSG_EVOLVESTONEZONE_EXIT_REQ, MSG::MsgEvolveStoneZoneExitReq());
    }
}

bool EvolveStoneZoneMgr::IsInEvolveStoneZone() const {
    const Ref<SceneConfig>& scene = WalkMgr::Instance().GetSceneConfig();
    if (!scene) {
        return false;
    }
    // Zones are keyed by ID, not by scene, so finding the scene takes a walk through the whole
    // table.
    for (const auto& [id, zone] : EvolveStoneZoneConfigMgr::Instance().config) {
        if (static_cast<int>(zone->SceneId) == scene->ID) {
            return true;
        }
    }
    return false;
}

void EvolveStoneZoneMgr::OnInfoSync(Ref<MSG::MsgEvolveStoneZoneInfoSync> sync) {
    evolveStoneZoneCfg = EvolveStoneZoneConfigMgr::Instance().GetConfig(sync->id);
    winNpcIdList = sync->winNpc;
    // Raised last, so that listeners calling the getters see the new state.
    OnEvolveStoneZoneInfoAction();
}

void EvolveStoneZoneMgr::OnExitRes() {
    evolveStoneZoneCfg = nullptr;
    winNpcIdList.clear();
}

}  // namespace wm
