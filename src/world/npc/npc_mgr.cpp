/*
 * Connects the player's clicks and the server's NPC replies to the rest of the game. A click on an
 * NPC stores it as the target; the talk then starts at once if the player is near enough, or else
 * after an automatic walk, and both ways end in onWalkFinishedAction. The target is the state
 * shared by these handlers, and it is dropped when the talk is handed on, when empty ground is
 * clicked or when the object leaves the scene. Requests are sent without waiting, and their
 * replies arrive later as events.
 */
#include "world/npc/npc_mgr.h"

#include "core/math_tool.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/npc.pb.h"
#include "protocol/world/npc_fight.pb.h"
#include "protocol/world/npc_store.pb.h"
#include "quests/talk/npc_talk_mgr.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/npc/fight/npc_fight_config.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/objects/ground.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/target_scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_GAME_MODULE(NpcMgr);

namespace {

// A row's own range wins only when it is above the threshold. A TalkRange of 3 gives 3, while 0
// gives the caller's fallback.
float ReachOf(const NpcConfig& row, float fallback) {
    return row.TalkRange > NpcMgr::kNoTalkRange ? row.TalkRange : fallback;
}

template <class Record>
void PassOn(const Ref<Record>& res, Event<Ref<Record>>& action) {
    // A null reply is dropped here, so listeners of these events can use the record without
    // testing it.
    if (res) {
        action(res);
    }
}

}  // namespace

// Every registration made here is tied to this object and has its counterpart in Release. A
// handler added to one needs its removal in the other, or it would still be called after the
// release.
void NpcMgr::Init() {
    npcObjMgr.Init();
    LoginMgr::Instance().OnDisConnecAction.Add(this, &NpcMgr::OnDisConnecAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_NPC_SELECT_COMMAND_RES, this, &NpcMgr::OnNpcCommandRes);
    net.RegMsgAction(MSG_NPC_STORE_BUY_RES, this, &NpcMgr::OnNpcStoreBuyRes);
    net.RegMsgAction(MSG_NPC_STYLISH_STORE_BUY_RES, this, &NpcMgr::OnNpcStylishBuyRes);
    net.RegMsgAction(MSG_NPC_FIGHTINFO_RES, this, &NpcMgr::onNpcFightInfoRes);
    net.RegMsgAction(MSG_NPC_AUTOFIGHT_RES, this, &NpcMgr::onNpcAutoFightRes);
    net.RegMsgAction(MSG_NPC_MAP_NPC_RES, this, &NpcMgr::onNpcMapRes);
    net.RegMsgAction(MSG_NPC_BUYFIGHTCNT_RES, this, &NpcMgr::onNpcBuyFightCntRes);
    TargetSceneObjectMgr& target = TargetSceneObjectMgr::Instance();
    target.OnClickedEmptyAction.Add(this, &NpcMgr::OnClickedEmptyAction);
    target.OnSelectedTargetAction.Add(this, &NpcMgr::OnSelectedTargetAction);
    SceneObjectMgr::Instance().OnRemoveObjectAction.Add(this, &NpcMgr::OnRemoveObjectAction);
}

void NpcMgr::Release() {
    npcObjMgr.Release();
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
    TargetSceneObjectMgr::Instance().OnClickedEmptyAction.RemoveAll(this);
    TargetSceneObjectMgr::Instance().OnSelectedTargetAction.RemoveAll(this);
    SceneObjectMgr::Instance().OnRemoveObjectAction.RemoveAll(this);
}

void NpcMgr::Run() {
    npcObjMgr.Run();
}

void NpcMgr::UseNpcCommand(std::uint32_t npcId, eNpcCommandType commandType, std::uint32_t unParam1,
                           std::uint32_t unParam2) {
    // Commands are dropped silently during a fight, so a caller gets no reply event for them.
    if (StageMgr::Instance().GetCurrentGameStage() == eGameStage::eGS_Fight) {
        return;
    }
    MSG::MsgNpcSelectCommandReq request;
    request.npcId = npcId;
    request.commandType = static_cast<std::uint32_t>(commandType);
    request.param1 = unParam1;
    request.param2 = unParam2;
    NetMgr::Instance().SendMsg(MSG_NPC_SELECT_COMMAND_REQ, request);
}

void NpcMgr::RequireNpcFightInfo(std::uint32_t npcCfgId) {
    MSG::MsgNpcFightInfoReq request;
    request.npcCfgId = npcCfgId;
    NetMgr::Instance().SendMsg(MSG_NPC_FIGHTINFO_REQ, request);
}

void NpcMgr::SweepReq(const Ref<NpcFightConfig>& npcFightCfg, bool isTen) {
    MSG::MSgNpcAutoFightReq request;
    // The row must not be null. The server is told the NPC and the difficulty, not the id of the
    // fight row.
    request.npcCfgId = npcFightCfg->NpcId;
    request.diffcultyType = static_cast<std::uint32_t>(npcFightCfg->Difficulty);
    request.isTen = isTen;
    NetMgr::Instance().SendMsg(MSG_NPC_AUTOFIGHT_REQ, request);
}

void NpcMgr::RequireNpcMapNpc(std::uint32_t mapId) {
    MSG::MsgNpcMapNpcReq request;
    request.mapId = mapId;
    NetMgr::Instance().SendMsg(MSG_NPC_MAP_NPC_REQ, request);
}

void NpcMgr::BuyFightCnt(std::uint32_t npcCfgId) {
    MSG::MsgNpcBuyFightCntReq request;
    request.npcCfgId = npcCfgId;
    NetMgr::Instance().SendMsg(MSG_NPC_BUYFIGHTCNT_REQ, request);
}

bool NpcMgr::IsTalkNpcInRankge(std::uint32_t npcCfgId) const {
    return isInNpcRange(SceneObjectMgr::Instance().GetNpcObjectByCfgId(npcCfgId));
}

void NpcMgr::OnDisConnecAction() {
    npcObjMgr.Clear();
}

void NpcMgr::OnClickedEmptyAction() {
    targetObject = nullptr;
}

void NpcMgr::OnSelectedTargetAction(Ref<SceneObject> sceneObj, Vec3 hitPos) {
    // While an automatic walk is under way a new selection is ignored, which keeps the target that
    // the walk may be heading for.
    if (AutoWalkMgr::Instance().IsAutoWalk()) {
        return;
    }
    // Cleared before the checks, so that selecting something other than an NPC also forgets the
    // earlier target.
    targetObject = nullptr;
    if (!sceneObj || sceneObj->GetObjectType() != eSceneNodeType::eGOT_Npc) {
        return;
    }
    targetObject = sceneObj;
    if (IsNpcInRange()) {
        // Already close enough: the end of the walk is called directly, marked as coming from a
        // click.
        onWalkFinishedAction(false, true);
        return;
    }
    const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject();
    if (!player) {
        return;
    }
    // The walk aims at a point short of the hit position, measured from the player, so that the
    // player does not end up on top of the NPC.
    Vec3 walkTarget =
        MathTool::GetPosistionFromDistanceTargetPos(player->GetPosition(), hitPos, kWalkShortOfHit);
    // The height comes from the NPC, since the clicked point may lie anywhere on its body.
    walkTarget.y = sceneObj->GetPosition().y;
    AutoWalkMgr::Instance().WalkToCurScenePosition(walkTarget, {this, &NpcMgr::onWalkFinishedAction}, Vec3());
}

void NpcMgr::onWalkFinishedAction(bool /*isFinished*/, bool fromClick) {
    // The target may have been removed or deselected during the walk, in which case there is
    // nobody to talk to.
    if (!targetObject) {
        return;
    }
    // The range is measured again instead of relying on the walk's result. A walk that broke off
    // far away starts no talk, and one that broke off within reach still does.
    if (IsNpcInRange()) {
        if (const auto npc = targetObject.As<NpcObject>()) {
            NpcTalkMgr::Instance().TalkToNpc(npc, fromClick);
        }
    }
    targetObject = nullptr;
}

void NpcMgr::OnRemoveObjectAction(Ref<SceneObject> sceneObject) {
    // Keeps the manager from holding on to, and later talking to, an object that has left the
    // scene.
    if (sceneObject == targetObject) {
        targetObject = nullptr;
    }
}

bool NpcMgr::IsNpcInRange() const {
    const auto npc = targetObject.As<NpcObject>();
    const Ref<PlayerObject>& player = PlayerMgr::Instance().GetPlayerObject();
    if (!npc || !player) {
        return false;
    }
    const float reach = ReachOf(*npc->GetNpcConfig(), kTouchTalkReach);
    // Squares are compared and the edge counts as inside: a reach of 2 accepts a squared ground
    // distance of exactly 4.
    return reach * reach >= SqrGroundDistance(npc->GetPosition(), player->GetPosition());
}

bool NpcMgr::isInNpcRange(const Ref<NpcObject>& npc) {
    const Ref<PlayerObject>& player = PlayerMgr::Instance().GetPlayerObject();
    if (!npc || !player) {
        return false;
    }
    const float reach = ReachOf(*npc->GetNpcConfig(), kQuestTalkReach);
    Vec3 npcPos = npc->GetPosition();
    // The NPC is moved to the player's height in this local copy, so only the horizontal distance
    // counts. Unlike in IsNpcInRange, a player exactly at the reach is outside.
    npcPos.y = player->GetPosition().y;
    return glm::distance(npcPos, player->GetPosition()) < reach;
}

void NpcMgr::OnNpcCommandRes(Ref<MSG::MsgNpcSelectCommandRes> res) {
    PassOn(res, OnNpcCommandResAction);
}

void NpcMgr::OnNpcStoreBuyRes(Ref<MSG::MsgNpcStoreBuyRes> res) {
    PassOn(res, OnNpcStoreBuyResAction);
}

void NpcMgr::OnNpcStylishBuyRes(Ref<MSG::MsgNpcStylishStoreBuyRes> res) {
    PassOn(res, OnNpcStylishBuyResAction);
}

void NpcMgr::onNpcFightInfoRes(Ref<MSG::MsgNpcFightInfoRes> res) {
    PassOn(res, OnNpcFightResAction);
}

void NpcMgr::onNpcAutoFightRes(Ref<MSG::MSgNpcAutoFightRes> res) {
    PassOn(res, OnNpcAutoFightResAction);
}

void NpcMgr::onNpcMapRes(Ref<MSG::MsgNpcMapNpcRes> res) {
    PassOn(res, OnNpcMapNpcResAction);
}

void NpcMgr::onNpcBuyFightCntRes(Ref<MSG::MsgNpcBuyFightCntRes> res) {
    PassOn(res, OnNpcBuyFightCntResAction);
}

}  // namespace wm
