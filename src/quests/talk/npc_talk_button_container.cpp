/*
 * Decides what an NPC's talk reply leads to and manages the buttons offered with it. A reply drops
 * the previous handlers, then takes the first path that applies: a talk item, an item-giving
 * event, or normal lines with service buttons. OnFinishedCheck later uses the handler list to
 * choose between showing the buttons, waiting and finishing. Command replies from the server are
 * passed to the same handlers.
 */
#include "quests/talk/npc_talk_button_container.h"

#include "battle/fight_mgr.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "net/net_mgr.h"
#include "protocol/world/npc.pb.h"
#include "quests/talk/npc_talk_content_tool.h"
#include "quests/talk/npc_talk_mgr.h"
#include "quests/talk/npc_talk_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/npc/buttons/npc_btn_handler_factory.h"
#include "world/npc/buttons/npc_service_btn_handlers.h"
#include "world/npc/fight/npc_fight_tool.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_mgr.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"

namespace wm {
namespace {

void SetButtonShown(const Handle<Button>& button, bool shown) {
    if (button) {
        button->GetNode()->SetActive(shown);
    }
}

}  // namespace

NpcTalkButtonContainer::NpcTalkButtonContainer(Handle<Node> parent, Action<> onFinished)
    : parentGO(std::move(parent)), onFinishedAction(std::move(onFinished)) {
    for (int i = 1; i <= kButtonCount; ++i) {
        // Button names count from 1, while their places in the list count from 0.
        commandBtnList.push_back(parentGO->Get<Button>(Format("Button{0}", i)));
    }
    cancelButton = parentGO->Get<Button>("NoButton");
    nothingButton = parentGO->Get<Button>("NoThingButton");
    UILogicToolMgr::Instance().SetButtonEvent(cancelButton, {this, [this] { onFinishedAction(); }});
}

void NpcTalkButtonContainer::Init() {
    NpcTalkMgr::Instance().OnNpcTalkedAction.Add(this, &NpcTalkButtonContainer::OnNpcTalkedAction);
    NpcMgr::Instance().OnNpcCommandResAction.Add(this, &NpcTalkButtonContainer::OnNpcCommandResAction);
    // FightMgr is handed this object itself, so Release has to take it back out.
    FightMgr::Instance().RegCheckCanFight(this);
}

void NpcTalkButtonContainer::Release() {
    NpcTalkMgr::Instance().OnNpcTalkedAction.RemoveAll(this);
    NpcMgr::Instance().OnNpcCommandResAction.RemoveAll(this);
    FightMgr::Instance().UnRegCheckCanFight(this);
}

// Only hides the buttons; the handlers stay until ClearHandlers.
void NpcTalkButtonContainer::Clear() {
    for (const Handle<Button>& button : commandBtnList) {
        SetButtonShown(button, false);
    }
    SetButtonShown(cancelButton, false);
}

// The nothing button stays as its handler left it.
void NpcTalkButtonContainer::ClearHandlers() {
    npcBtnHandlerList.clear();
}

// Does nothing until isHeadFinished is set. After that, service handlers get their buttons shown
// along with the cancel button, and with no handlers at all the finish action runs, but only while
// isTypeFinished is false.
void NpcTalkButtonContainer::OnFinishedCheck(bool isTypeFinished, bool isHeadFinished) {
    if (!isHeadFinished) {
        return;
    }
    // An item-giving talk keeps its handler at the front; it was given the finish action, so
    // nothing is shown or finished from here.
    if (!npcBtnHandlerList.empty() && npcBtnHandlerList.front().As<NpcGetEvtItemBtnHandler>()) {
        return;
    }
    if (!npcBtnHandlerList.empty()) {
        // Walks a copy, so the pass stays valid if a handler changes the list.
        for (const Ref<INpcBtnHandler>& handler : List<Ref<INpcBtnHandler>>(npcBtnHandlerList)) {
            handler->SetVisible(true);
        }
        SetButtonShown(cancelButton, true);
        return;
    }
    if (!isTypeFinished) {
        onFinishedAction();
    }
}

void NpcTalkButtonContainer::OnNpcTalkedAction(std::uint32_t npcObjectId, Ref<MSG::MsgNpcTalkRes> res) {
    // Comes before the early returns, so even a reply for an NPC no longer in the scene leaves no
    // old handlers behind.
    ClearHandlers();
    NpcTalkUI::Instance().RetireReadTalks();
    const Ref<NpcObject> npc = SceneObjectMgr::Instance().GetNpcObject(npcObjectId);
    if (!npc || !res) {
        return;
    }
    if (NpcTalkMgr::Instance().RunFirstTalkItem(npc)) {
        return;
    }
    if (NpcTalkContentTool::GetNpcGiveItemEventTriggerConfig(npc)) {
        TalkGiveItem(npc);
        return;
    }
    BuildServiceHandlers(npc, *res);
    TalkNormalLines(npc);
}

// The trigger is used without a check, so call this only after finding one for the NPC, as
// OnNpcTalkedAction does.
void NpcTalkButtonContainer::TalkGiveItem(const Ref<NpcObject>& npc) {
    const Ref<NpcEventTriggerConfig> trigger = NpcTalkContentTool::GetNpcGiveItemEventTriggerConfig(npc);
    const std::uint32_t npcId = npc->GetID();
    const std::uint32_t rowId = trigger->ID;
    // The command goes out when the lines have been read, and needs only the two ids, so the
    // callback does not hold the NPC.
    NpcTalkUI::Instance().Talk(npc, trigger->EventTalk, [npcId, rowId] {
        NpcMgr::Instance().UseNpcCommand(npcId, eNpcCommandType::eNCT_GetEventItem, rowId, 0);
    });
    // The list was emptied when the reply came in, so this handler is at the front, where
    // OnFinishedCheck looks for it.
    npcBtnHandlerList.push_back(MakeRef<NpcGetEvtItemBtnHandler>(npc, nothingButton, onFinishedAction));
}

void NpcTalkButtonContainer::BuildServiceHandlers(const Ref<NpcObject>& npc, const MSG::MsgNpcTalkRes& res) {
    int k = 0;
    for (const std::uint32_t flag : res.sysFlag) {
        const NpcBtnHandlerType* type = FindNpcBtnHandler(static_cast<eNpcSysFlag>(flag));
        const Handle<Button> button = type ? parentGO->Get<Button>(type->buttonName) : nullptr;
        if (button) {
            npcBtnHandlerList.push_back(type->create(npc, button, onFinishedAction));
            button->GetNode()->SetLocalPosition(
                {kButtonX, kButtonFirstY + kButtonStepY * static_cast<float>(k), 0});
        }
        // Counts flags without a button too, so each button keeps the slot of its flag: if the
        // second of three flags has none, the third still sits at kButtonFirstY + 2 *
        // kButtonStepY, leaving a gap.
        ++k;
    }
}

void NpcTalkButtonContainer::TalkNormalLines(const Ref<NpcObject>& npc) {
    const List<std::string> lines = NpcTalkContentTool::GetNpcTalkContent(npc, eNpcEventType::eNET_Talk);
    // The callback captures the NPC but not the container, so it does not depend on the container
    // still existing.
    NpcTalkUI::Instance().Talk(npc, lines, [npc] { OnNormalTalkRead(npc); });
}

void NpcTalkButtonContainer::OnNormalTalkRead(const Ref<NpcObject>& npc) {
    const NpcConfig& row = *npc->GetNpcConfig();
    // At most one message is sent: the fight command wins, and the finished report goes out only
    // if the NPC has a trigger row for the end of a normal talk.
    if (row.AreaPetCfgId != 0 && NpcFightTool::IsInNpcFightState(npc)) {
        NpcMgr::Instance().UseNpcCommand(npc->GetID(), eNpcCommandType::eNCT_FightFieldPet, 0, 0);
    } else if (!row.GetEvtTriggerCfgByTriggerType({eNpcEventTriggerType::eNETT_NpcNormalTalkFinished})
                    .empty()) {
        SendTalkFinished(npc->GetID(), eTalkFinishedType::eNormal);
    }
}

void NpcTalkButtonContainer::SendTalkFinished(std::uint32_t npcObjectId, eTalkFinishedType kind) {
    MSG::MsgNpcTalkFinishedReq request;
    request.npcid = npcObjectId;
    request.param1 = static_cast<std::uint32_t>(kind);
    NetMgr::Instance().SendMsg(MSG_NPC_TALK_FINISHED_REQ, request);
}

void NpcTalkButtonContainer::OnNpcCommandResAction(Ref<MSG::MsgNpcSelectCommandRes> res) {
    if (!res) {
        return;
    }
    // A handler that finishes empties the list, which ends the pass.
    const List<Ref<INpcBtnHandler>> handlers = npcBtnHandlerList;
    for (const Ref<INpcBtnHandler>& handler : handlers) {
        if (npcBtnHandlerList.empty()) {
            return;
        }
        handler->OnCommandMsgHandler(res);
    }
}

}  // namespace wm
