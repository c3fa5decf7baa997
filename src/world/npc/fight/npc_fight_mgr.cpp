/*
 * Tracks which NPCs want to fight and runs one NPC fight at a time, from the trigger to the end of
 * the battle. Server syncs fill the list of willing NPCs; a step of the player inside the radar of
 * one of them, or a direct call, sends the fight command. The reply then refuses the fight, plays
 * the eye-meet show, shows the fight lines or lets the battle go on at once. Two pieces of state
 * tie these steps together: the NPC being fought, which blocks new radar triggers, and the talk
 * flag, which holds the battle back.
 */
#include "world/npc/fight/npc_fight_mgr.h"

#include "battle/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "engine/base/log.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/battle/fight_finished.pb.h"
#include "protocol/world/npc.pb.h"
#include "protocol/world/npc_fight.pb.h"
#include "pvp/gyms/gym_mgr.h"
#include "quests/talk/npc_talk_content_tool.h"
#include "quests/talk/npc_talk_ui.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/fight/npc_fight_start_process.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_config_info.h"
#include "world/npc/npc_mgr.h"
#include "world/npc/npc_object.h"
#include "world/npc/npc_walk_around.h"
#include "world/objects/scene_object_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

// Adding and removing the hold must use the same name, or the NPC's walker would keep a hold that
// nothing takes off.
constexpr char kFightTalkHold[] = "NpcFightStartProcess";

// What the fight command's reply asks for in `param1`.
constexpr std::uint32_t kShowEyeMeet = 0;
constexpr std::uint32_t kFightAtOnce = 1;

// Without a scene config the radar is closed. In a gym region it works only while the player is in
// the gym; in other regions it is open.
bool IsRadarOpenHere() {
    const Ref<SceneConfig>& scene = WalkMgr::Instance().GetSceneConfig();
    if (!scene) {
        return false;
    }
    if (scene->RegionType != eRegionLogicType::eRLT_Gym) {
        return true;
    }
    return GymMgr::Instance().IsInGym();
}

bool IsInRadar(const NpcObject& npc, Vec3 position) {
    const Handle<NpcConfigInfo>& info = npc.GetNpcConfigInfo();
    return info && info->IsInFightRadar(position);
}

}  // namespace

WM_GAME_MODULE(NpcFightMgr);

void NpcFightMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_NPC_FIGHT_STATE_SYNC, this, &NpcFightMgr::OnFightStateSync);
    net.RegMsgAction(MSG_NPC_FIGHTINFO_RES, this, &NpcFightMgr::OnFightInfoRes);
    FightMgr::Instance().RegCheckCanFight(this);
    WalkMgr::Instance().RegCheckCanWalk(this);
    FightMgr::Instance().OnFinishedAction.Add(this, &NpcFightMgr::OnFinishedAction);
    WalkMgr::Instance().OnWalkPostionAction.Add(this, &NpcFightMgr::OnWalkPostionAction);
    NpcMgr::Instance().OnNpcCommandResAction.Add(this, &NpcFightMgr::OnNpcCommandResAction);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &NpcFightMgr::OnDisConnecAction);
}

void NpcFightMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    FightMgr::Instance().UnRegCheckCanFight(this);
    WalkMgr::Instance().UnRegCheckCanWalk(this);
    FightMgr::Instance().OnFinishedAction.RemoveAll(this);
    WalkMgr::Instance().OnWalkPostionAction.RemoveAll(this);
    NpcMgr::Instance().OnNpcCommandResAction.RemoveAll(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
}

void NpcFightMgr::NpcFightStateReq(std::uint32_t npcId) {
    MSG::MsgNpcFightStateReq request;
    request.npcId = npcId;
    NetMgr::Instance().SendMsg(MSG_NPC_FIGHT_STATE_REQ, request);
}

Ref<MSG::MsgNpcFightInfoRes> NpcFightMgr::GetFightInfoRes(std::uint32_t npcCfgId) const {
    return msgNpcFightInfoDict.Get(npcCfgId);
}

// The NPC is stored before the command goes out, because the reply handler ignores a fight reply
// while no NPC is stored. The talk flag goes up here too, so a battle cannot begin before the
// reply has decided what to show.
void NpcFightMgr::FightWithNpc(const Ref<NpcObject>& npcObject, std::uint32_t param1, std::uint32_t param2) {
    if (!npcObject || FightMgr::Instance().IsInFight() || npcObject == fightNpcObject) {
        return;
    }
    fightNpcObject = npcObject;
    Log::Info("NpcFightMgr FightWithNpc -> {0}", npcObject->GetNpcConfig()->ID);
    isShowNpcFightTalk = true;
    lastFightNpcCfgId = npcObject->GetNpcConfig()->ID;
    npcObject->StopWalk();
    NpcMgr::Instance().UseNpcCommand(npcObject->GetID(), eNpcCommandType::eNCT_Fight, param1, param2);
}

void NpcFightMgr::OnWalkPostionAction(Vec3 position) {
    if (fightNpcObject || !IsRadarOpenHere()) {
        return;
    }
    if (const Ref<NpcObject> npc = FindNpcInRadar(position)) {
        // Remembered so that the same NPC does not trigger again while the player still stands in
        // its radar after the fight.
        prevNpcObject = npc;
        FightWithNpc(npc, 0, 0);
        return;
    }
    // An NPC sees the player again only once the player has left its radar.
    if (prevNpcObject && !IsInRadar(*prevNpcObject, position)) {
        prevNpcObject = nullptr;
    }
}

// The first match in the object order wins, not the nearest NPC. Being in range is not enough: the
// server must also have put the NPC in the fight state.
Ref<NpcObject> NpcFightMgr::FindNpcInRadar(Vec3 position) const {
    for (const auto& [id, object] : SceneObjectMgr::Instance().GetAllObjects(eSceneNodeType::eGOT_Npc)) {
        const Ref<NpcObject> npc = object.As<NpcObject>();
        if (npc && IsNpcInFightState(id) && npc != prevNpcObject && IsInRadar(*npc, position)) {
            return npc;
        }
    }
    return nullptr;
}

void NpcFightMgr::onFightRadarTrigger() {
    if (!fightNpcObject) {
        return;
    }
    isShowNpcFightTalk = true;
    // The process keeps itself alive through its own callbacks, so no reference is stored here.
    // Its finish action lowers the flag and so lets the battle begin.
    MakeRef<NpcFightStartProcess>(fightNpcObject, Action<>(this, [this] { isShowNpcFightTalk = false; }))
        ->Handle();
}

void NpcFightMgr::OnFightStateSync(Ref<MSG::MsgNpcFightStateSync> sync) {
    if (!sync->isFightState) {
        fightNpcList.Remove(sync->npcId);
    } else if (!fightNpcList.Contains(sync->npcId)) {
        // Each id is listed once, so a single removal is enough to end the NPC's fight state.
        fightNpcList.push_back(sync->npcId);
    }
}

void NpcFightMgr::OnFightInfoRes(Ref<MSG::MsgNpcFightInfoRes> res) {
    // Stored before the event fires, so that listeners who call GetFightInfoRes already get the
    // new answer.
    msgNpcFightInfoDict.Set(res->npcCfgId, res);
    OnNpcFightInfoAction();
}

void NpcFightMgr::OnNpcCommandResAction(Ref<MSG::MsgNpcSelectCommandRes> res) {
    if (!res || res->commandType != static_cast<std::uint32_t>(eNpcCommandType::eNCT_Fight) ||
        !fightNpcObject) {
        return;
    }
    // A refused NPC leaves the list, so the radar does not pick it again until a new sync adds it.
    // Clearing the stored NPC reopens the radar for others.
    if (res->errorCode != 0) {
        fightNpcList.Remove(res->npcId);
        fightNpcObject = nullptr;
        isShowNpcFightTalk = false;
    } else if (res->param1 == kShowEyeMeet) {
        onFightRadarTrigger();
    } else if (res->param1 == kFightAtOnce) {
        isShowNpcFightTalk = false;
    } else {
        ShowFightTalk();
    }
}

void NpcFightMgr::ShowFightTalk() {
    isShowNpcFightTalk = true;
    // The callback holds its own reference, since fightNpcObject may be cleared or replaced while
    // the lines are still on screen, and the hold must come off the NPC that received it.
    const Ref<NpcObject> npc = fightNpcObject;
    if (const wm::Handle<NpcWalkAround>& walker = npc->GetNpcWalkAround()) {
        walker->AddTalkIntegeterValue(kFightTalkHold);
    }
    NpcTalkUI::Instance().Talk(npc, NpcTalkContentTool::GetNpcTalkContent(npc, eNpcEventType::eNET_FightTalk),
                               {this, [this, npc] {
                                    if (const wm::Handle<NpcWalkAround>& walker = npc->GetNpcWalkAround()) {
                                        walker->SubTalkIntegeterValue(kFightTalkHold);
                                    }
                                    isShowNpcFightTalk = false;
                                }});
}

// Battles of other room types, or against an NPC with another config, leave the state alone.
void NpcFightMgr::OnFinishedAction(Ref<FightRoom> room, Ref<MSG::FightFinished> /*result*/) {
    if (!room || room->GetFightRoomType() != eFightRoomType::eFRT_Npc || !fightNpcObject ||
        room->GetNpcConfig() != fightNpcObject->GetNpcConfig()) {
        return;
    }
    // Sent while the NPC is still stored, as its id is needed. The local entry is dropped right
    // after, so the NPC counts as unwilling until the server syncs its state again.
    NpcFightStateReq(fightNpcObject->GetID());
    fightNpcList.Remove(fightNpcObject->GetID());
    fightNpcObject = nullptr;
}

// With the NPC cleared, a fight reply that still arrives is ignored, and with the flag down no
// battle stays held.
void NpcFightMgr::OnDisConnecAction() {
    fightNpcList.clear();
    msgNpcFightInfoDict.clear();
    fightNpcObject = nullptr;
    lastFightNpcCfgId = 0;
    isShowNpcFightTalk = false;
}

}  // namespace wm
