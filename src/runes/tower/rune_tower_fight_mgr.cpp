/*
 * Carries a series of keeper fights from the request to its end. EnterFightReq only sends the
 * team; the series starts when onFightRes stores the layer's row, which is what IsInFight tests,
 * together with its keepers. ContinueFight asks for the next step, and the reply sets npcIndex.
 * Each result plays a talk, after which EndSeries wipes the state if the fight was lost or no
 * keeper is left; a cancelled series and a disconnect wipe it too.
 */
#include "runes/tower/rune_tower_fight_mgr.h"

#include "core/local_save.h"
#include "core/local_save_def.h"
#include "engine/base/log.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/pets/pet_pos.pb.h"
#include "protocol/world/rune_tower.pb.h"
#include "runes/tower/rune_tower_config.h"
#include "runes/tower/scene/rune_tower_scene_actions.h"
#include "runes/tower/scene/rune_tower_scene_mgr.h"
#include "ui/hud/main_scene_ui_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_GAME_MODULE(RuneTowerFightMgr);

void RuneTowerFightMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_RUNTOWER_FIGHT_RES, this, &RuneTowerFightMgr::onFightRes);
    net.RegMsgAction(MSG_RUNTOWER_CONTINUEFIGHT_RES, this, &RuneTowerFightMgr::onContinueFightRes);
    net.RegMsgAction(MSG_RUNETOWER_FIGHTRESULT_SYNC, this, &RuneTowerFightMgr::onFightResultSync);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &RuneTowerFightMgr::clear);
    MainSceneUIMgr::Instance().RegMainSceneUICheck(this);
}

void RuneTowerFightMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    MainSceneUIMgr::Instance().UnRegMainSceneUICheck(this);
}

// npcIndex is both the number of keepers beaten and the place of the next one. With three keepers,
// 0 to 2 leave a fight to come and 3 means finished; an empty list is finished at 0.
bool RuneTowerFightMgr::IsFinished() const {
    return npcIndex >= static_cast<std::uint32_t>(towerNpcCfgList.Count());
}

bool RuneTowerFightMgr::IsAutoFight() {
    return LocalSave::GetBool(LocalSaveDef::FIGHT_AUTO_MODE);
}

bool RuneTowerFightMgr::IsWinNpc(std::uint32_t npcId) const {
    if (npcIndex == 0) {
        return false;
    }
    const int place = towerNpcCfgList.FindIndex([npcId](const auto& npc) { return npc->ID == npcId; });
    // With npcIndex at 2, places 0 and 1 are beaten and place 2 is not. The negative place has to
    // be tested before the cast, which would turn it into a huge index that counts as unbeaten.
    return place < 0 || static_cast<std::uint32_t>(place) < npcIndex;
}

bool RuneTowerFightMgr::IsLastNpc(std::uint32_t npcId) const {
    return !towerNpcCfgList.empty() && towerNpcCfgList.back()->ID == npcId;
}

Ref<RuneTowerNpcConfig> RuneTowerFightMgr::GetNextNpcCfg() const {
    return towerNpcCfgList.HasIndex(npcIndex) ? towerNpcCfgList[npcIndex] : nullptr;
}

void RuneTowerFightMgr::EnterFightReq(std::uint32_t towerId, const PetTeam& allPetPos) {
    if (IsInFight()) {
        return;
    }
    MSG::MsgRuneTowerFightReq request;
    request.runeTowerId = towerId;
    // The message names each pet by container and index, not by id, so the places must be current
    // when the team is handed in.
    for (const auto& [place, petId] : allPetPos) {
        const auto pos = MakeRef<MSG::MsgPetPosInfo>();
        pos->container = static_cast<std::uint32_t>(place.ePCT);
        pos->posIndex = place.index;
        request.petPosInfo.push_back(pos);
    }
    NetMgr::Instance().SendMsg(MSG_RUNTOWER_FIGHT_REQ, request);
}

void RuneTowerFightMgr::ContinueFight(bool isCancel) {
    Log::Debug("{0} {1}", isCancel, static_cast<int>(StageMgr::Instance().GetCurrentGameStage()));
    if (!IsInFight() || IsFinished()) {
        return;
    }
    MSG::MsgRuneTowerContinueFightReq request;
    request.isCancel = isCancel;
    NetMgr::Instance().SendMsg(MSG_RUNTOWER_CONTINUEFIGHT_REQ, request);
}

void RuneTowerFightMgr::onFightRes(Ref<MSG::MsgRuneTowerFightRes> reply) {
    // Clearing first resets npcIndex and drops the previous keepers. If the tower id has no row,
    // runeTowerCfg is then null, the list stays empty and no series counts as running.
    clear();
    runeTowerCfg = RuneTowerConfigMgr::Instance().GetConfig(reply->runeTowerId);
    isGoodNpc = reply->isGoodNpc;
    if (runeTowerCfg) {
        towerNpcCfgList =
            RuneTowerConfigTool::GetRuneTowerNpcCfg(runeTowerCfg->Type, runeTowerCfg->Layer, isGoodNpc);
    }
}

void RuneTowerFightMgr::onContinueFightRes(Ref<MSG::MsgRuneTowerContinueFightRes> reply) {
    npcIndex = reply->npcIndex;
    if (reply->isCancel) {
        EndSeries();
    }
}

void RuneTowerFightMgr::onFightResultSync(Ref<MSG::MSgRuneTowerFightResultSync> sync) {
    // Listeners run before either talk starts, so they still find the series' layer and keepers in
    // place; EndSeries comes later, through the talk's callback.
    OnFightResultAction(sync);
    RuneTowerSceneMgr& scene = RuneTowerSceneMgr::Instance();
    if (sync->isWin) {
        scene.GetSceneAction<RuneTowerWinNpcTalkAction>().WinTalk({this, [this] {
                                                                       // Tested when the talk calls back, not when the
                                                                       // result arrives, so it uses the npcIndex of that
                                                                       // moment. If keepers remain, the series stands and
                                                                       // waits for ContinueFight.
                                                                       if (IsFinished()) {
                                                                           EndSeries();
                                                                       }
                                                                   }});
        return;
    }
    scene.GetSceneAction<RuneTowerLoseNpcTalkAction>().LostTalk({this, &RuneTowerFightMgr::EndSeries});
}

// Clears the tower scene as well as the state; a disconnect goes through clear alone and leaves
// the scene to others.
void RuneTowerFightMgr::EndSeries() {
    clear();
    RuneTowerSceneMgr::Instance().Clear();
}

void RuneTowerFightMgr::clear() {
    runeTowerCfg = nullptr;
    isGoodNpc = false;
    npcIndex = 0;
    towerNpcCfgList.clear();
}

}  // namespace wm
