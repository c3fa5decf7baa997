/*
 * Runs the talk exchange with the server and the forced talks. A touch stops the NPC and sends a
 * request; the reply goes to a special NPC's flow if one claims it, and otherwise out through
 * OnNpcTalkedAction. Apart from this, each walked position is checked against NPCs with a pending
 * forced talk. A started one moves from command to reply to process, and forceTalkNpcObject with
 * npcEvtTriggerCfg holds its state until ClearForceTalk. Injectors are kept as plain pointers in
 * order of registration.
 */
#include "quests/talk/npc_talk_mgr.h"

#include "core/co_delegator.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/npc.pb.h"
#include "quests/talk/npc_talk_content_tool.h"
#include "quests/talk/npc_talk_ui.h"
#include "quests/talk/specific_npc_talk_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/fight/npc_fight_mgr.h"
#include "world/npc/fight/npc_force_talk_process.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_config_info.h"
#include "world/npc/npc_mgr.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_GAME_MODULE(NpcTalkMgr);

void NpcTalkMgr::Init() {
    GetSpecificNpcMgr().Init();
    WalkMgr::Instance().RegCheckCanWalk(this);
    NetMgr::Instance().RegMsgAction(MSG_NPC_TALK_RES, this, &NpcTalkMgr::OnNpcTalkRes);
    WalkMgr::Instance().OnWalkPostionAction.Add(this, &NpcTalkMgr::OnWalkPostionAction);
    NpcMgr::Instance().OnNpcCommandResAction.Add(this, &NpcTalkMgr::OnNpcCommandResAction);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &NpcTalkMgr::OnDisConnecAction);
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &NpcTalkMgr::OnStartSwitchGameStageAction);
}

// Undoes Init's registrations, then clears the forced talk, because the timeout's callback would
// otherwise still act on this object.
void NpcTalkMgr::Release() {
    GetSpecificNpcMgr().Release();
    WalkMgr::Instance().UnRegCheckCanWalk(this);
    NetMgr::Instance().UnRegMsgActions(this);
    WalkMgr::Instance().OnWalkPostionAction.RemoveAll(this);
    NpcMgr::Instance().OnNpcCommandResAction.RemoveAll(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
    ClearForceTalk();
}

SpecificNpcTalkMgr& NpcTalkMgr::GetSpecificNpcMgr() {
    if (!specificNpcMgr) {
        specificNpcMgr = MakeRef<SpecificNpcTalkMgr>();
    }
    return *specificNpcMgr;
}

bool NpcTalkMgr::IsCanWalk() {
    // Non-null from StartForceTalk until ClearForceTalk, so the player stands still through the
    // wait and the talk process.
    return forceTalkNpcObject == nullptr;
}

void NpcTalkMgr::TalkToNpc(const Ref<NpcObject>& npc, bool /*_fromClick*/) {
    if (!npc) {
        return;
    }
    npc->StopWalk();
    NpcFightMgr& fights = NpcFightMgr::Instance();
    // An NPC that is already the fight manager's current one gets neither a second fight nor a
    // talk request.
    if (fights.IsNpcInFightState(npc->GetID())) {
        // An NPC that wants to fight answers a touch with the fight.
        if (fights.GetNpcObject() != npc) {
            fights.FightWithNpc(npc, 0, 0);
        }
        return;
    }
    OnPreMsgAction();
    MSG::MsgNpcTalkReq request;
    request.npcid = npc->GetID();
    NetMgr::Instance().SendMsg(MSG_NPC_TALK_REQ, request);
}

// The list does not own its injectors: each must unregister before it is destroyed. Null and
// repeated registrations are ignored, so an injector's entries are not offered twice.
void NpcTalkMgr::RegInjector(INpcTalkInjector* injector) {
    if (injector && !talkInjectorList.Contains(injector)) {
        talkInjectorList.push_back(injector);
    }
}

void NpcTalkMgr::UnRegInjector(INpcTalkInjector* injector) {
    talkInjectorList.Remove(injector);
}

List<Ref<NpcTalkItem>> NpcTalkMgr::GetTalkItems(std::uint32_t npcObjectId) const {
    List<Ref<NpcTalkItem>> items;
    // An injector may register or leave while it is asked.
    for (INpcTalkInjector* injector : List<INpcTalkInjector*>(talkInjectorList)) {
        for (const Ref<NpcTalkItem>& item : injector->GetNpcTalkItems(npcObjectId)) {
            if (item) {
                items.push_back(item);
            }
        }
    }
    return items;
}

bool NpcTalkMgr::RunFirstTalkItem(const Ref<NpcObject>& npc) const {
    const List<Ref<NpcTalkItem>> items = GetTalkItems(npc->GetID());
    if (items.empty()) {
        return false;
    }
    const Ref<NpcTalkItem>& first = items.front();
    // An entry without an injector still claims the talk: nothing is carried out, but the window
    // is hidden and true is returned.
    if (first->talkInjector) {
        first->talkInjector->OnItemSelected(npc, first->itemParam);
    }
    NpcTalkUI::Instance().SetVisible(false);
    return true;
}

void NpcTalkMgr::OnNpcTalkRes(Ref<MSG::MsgNpcTalkRes> res) {
    const Ref<NpcObject> npc = SceneObjectMgr::Instance().GetNpcObject(res->npcid);
    if (!npc) {
        return;
    }
    npc->StopWalk();
    // Entries of the injectors go first, then the NPCs with a flow of their own.
    if (GetSpecificNpcMgr().CheckAndHandleSpecficNpc(npc, *res)) {
        return;
    }
    OnNpcTalkedAction(res->npcid, res);
}

void NpcTalkMgr::OnWalkPostionAction(Vec3 position) {
    // One forced talk at a time: a second start would overwrite the pending NPC and trigger before
    // the reply arrives.
    if (forceTalkNpcObject) {
        return;
    }
    npcEvtTriggerCfg = nullptr;
    for (const auto& [id, object] : SceneObjectMgr::Instance().GetAllObjects(eSceneNodeType::eGOT_Npc)) {
        const auto npc = object.As<NpcObject>();
        if (!npc || !NpcTalkContentTool::GetNpcForceTalkEventTriggerConfig(npc)) {
            continue;
        }
        if (npc->GetNpcConfigInfo() && npc->GetNpcConfigInfo()->IsInFightRadar(position)) {
            StartForceTalk(npc, NpcTalkContentTool::GetNpcForceTalkEventTriggerConfig(npc));
            return;
        }
    }
}

void NpcTalkMgr::StartForceTalk(const Ref<NpcObject>& npc, Ref<NpcEventTriggerConfig> trigger) {
    npcEvtTriggerCfg = std::move(trigger);
    if (!npcEvtTriggerCfg) {
        forceTalkNpcObject = nullptr;
        return;
    }
    // Set before the command goes out, since the reply handler drops replies while it is null.
    forceTalkNpcObject = npc;
    NpcMgr::Instance().UseNpcCommand(npc->GetID(), eNpcCommandType::eNCT_ForceTalk, npcEvtTriggerCfg->ID, 0);
    // A reply that never comes must not hold the player for good.
    forceTalkTimeOut =
        CoDelegator::DelaySecondsAction(kForceTalkTimeOut, {this, [this] { ClearForceTalk(); }});
}

void NpcTalkMgr::OnNpcCommandResAction(Ref<MSG::MsgNpcSelectCommandRes> res) {
    const bool isForceTalk =
        static_cast<eNpcCommandType>(res->commandType) == eNpcCommandType::eNCT_ForceTalk;
    // Also drops a late reply: after the timeout both fields are null, so the talk does not start
    // on a player who has been freed.
    if (!isForceTalk || !forceTalkNpcObject || !npcEvtTriggerCfg) {
        return;
    }
    // The limit covers only the wait for the reply; a talk that takes 30 seconds to read must not
    // be cut at 10.
    forceTalkTimeOut.Stop();
    if (res->errorCode != 0) {
        ClearForceTalk();
        return;
    }
    MakeRef<NpcForceTalkProcess>(forceTalkNpcObject, npcEvtTriggerCfg,
                                 Action<>(this, [this] { ClearForceTalk(); }))
        ->Handle();
}

void NpcTalkMgr::ClearForceTalk() {
    // A timer left running would fire into the next forced talk: one started 6 seconds after the
    // first would be ended 4 seconds in.
    forceTalkTimeOut.Stop();
    forceTalkNpcObject = nullptr;
    npcEvtTriggerCfg = nullptr;
}

void NpcTalkMgr::OnDisConnecAction() {
    ClearForceTalk();
}

void NpcTalkMgr::OnStartSwitchGameStageAction(eGameStage /*targetStage*/, eGameStage /*curStage*/) {
    ClearForceTalk();
}

}  // namespace wm
