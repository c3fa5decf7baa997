/*
 * Shows queued talks one line at a time and keeps the player still while the window is visible.
 * Talk appends to the queue, and ShowText, also run by the next button, works on its head. When
 * typing ends or the button is pressed, the button container is asked whether the head is done;
 * its finish action leads to finishedHandler, which retires the head and goes on or hides. A won
 * NPC fight adds the defeated lines, and a switch to the fight stage drops the queue.
 */
#include "quests/talk/npc_talk_ui.h"

#include "battle/fight_enums.h"
#include "battle/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "engine/gui/label.h"
#include "engine/gui/typewriter.h"
#include "protocol/battle/fight_finished.pb.h"
#include "quests/talk/npc_talk_button_container.h"
#include "quests/talk/npc_talk_content_tool.h"
#include "quests/talk/npc_talk_mgr.h"
#include "quests/talk/specific_npc_talk_mgr.h"
#include "ui/hud/main_scene_open_ui_mgr.h"
#include "ui/ui_logic_tool_mgr.h"
#include "ui/widgets/speaker_plate.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_mgr.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_WINDOW(NpcTalkUI);

namespace {

// Lines that are only this stand for no talk at all.
constexpr std::string_view kNoTalk = "1";

bool IsNoTalk(const List<std::string>& lines) {
    return lines.size() == 1 && lines.front() == kNoTalk;
}

void RunIfSet(const Action<>& action) {
    if (action) {
        action();
    }
}

}  // namespace

void NpcTalkUI::Init() {
    BaseUI::Init();
    // The button container is made in OnInitUICtrl, so the resource is asked for before the
    // container is initialised.
    CheckLoadResource();
    if (talkBtnContainer) {
        talkBtnContainer->Init();
    }
    WalkMgr::Instance().RegCheckCanWalk(this);
    NpcMgr::Instance().GetNpcObjectMgr().RegCheckCanWalk(this);
    NpcTalkMgr::Instance().OnPreMsgAction.Add(this, &NpcTalkUI::OnPreMsgAction);
    FightMgr::Instance().OnFinishedAction.Add(this, &NpcTalkUI::OnFightFinishedAction);
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &NpcTalkUI::OnStartSwitchGameStageAction);
}

void NpcTalkUI::Release() {
    BaseUI::Release();
    if (talkBtnContainer) {
        talkBtnContainer->Release();
    }
    WalkMgr::Instance().UnRegCheckCanWalk(this);
    NpcMgr::Instance().GetNpcObjectMgr().UnRegCheckCanWalk(this);
    NpcTalkMgr::Instance().OnPreMsgAction.RemoveAll(this);
    FightMgr::Instance().OnFinishedAction.RemoveAll(this);
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
}

void NpcTalkUI::OnInitUICtrl() {
    typeWriterEffect = Bind<Typewriter>("Container/InfoLabel");
    talkLabel = Bind<Label>("Container/InfoLabel");
    speakerPlate = MakeRef<SpeakerPlate>(BindNode("Container/SpeakerPlate"));
    nextButton =
        UILogicToolMgr::Instance().SetButtonEvent(parentGO, "NextButton", {this, [this] { ShowText(); }});
    talkBtnContainer = MakeRef<NpcTalkButtonContainer>(BindNode("ButtonContainer"),
                                                       Action<>(this, [this] { finishedHandler(); }));
    ClearWindow();
}

void NpcTalkUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    // Added only while open, next to the handler from Init. OnPreClose removes just this one,
    // since RemoveAll would take Init's handler with it.
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &NpcTalkUI::OnStartSwitchWhileOpen);
}

void NpcTalkUI::OnPreClose() {
    BaseUI::OnPreClose();
    StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &NpcTalkUI::OnStartSwitchWhileOpen);
}

void NpcTalkUI::Run() {
    BaseUI::Run();
    // A visible window without text would show nothing yet still block walking through IsCanWalk.
    if (IsVisible() && talkLabel && talkLabel->Text().empty()) {
        SetVisible(false);
    }
}

void NpcTalkUI::Talk(const Ref<NpcObject>& npc, const List<std::string>& _content, Action<> _finishedAction) {
    // The action runs at once here, so a flow that waits for the lines to be read is not left
    // hanging.
    if (StageMgr::Instance().IsInSwitchStage()) {
        RunIfSet(_finishedAction);
        return;
    }
    if (!npc) {
        return;
    }
    if (IsNoTalk(_content)) {
        RunIfSet(_finishedAction);
        return;
    }
    if (!CheckLoadResource()) {
        RunIfSet(_finishedAction);
        return;
    }
    ClearWindow();
    npcTalkContentList.push_back(MakeRef<NpcTalkContent>(npc, _content, std::move(_finishedAction)));
    // Text first, then opening: Run hides a visible window whose label is empty. The line shown
    // belongs to the queue's head, which may be an earlier talk.
    ShowText();
    MainSceneOpenUIMgr::Instance().OpenUI(this);
}

bool NpcTalkUI::IsCanDelete(std::uint32_t npcId) {
    // Waiting talks count as well as the one on screen, so their NPC is still there when their
    // turn comes.
    for (const Ref<NpcTalkContent>& talk : npcTalkContentList) {
        if (talk->GetNpcObject() && talk->GetNpcObject()->GetID() == npcId) {
            return false;
        }
    }
    return true;
}

bool NpcTalkUI::IsCanFight() {
    return !talkBtnContainer || talkBtnContainer->IsCanFight();
}

Ref<NpcObject> NpcTalkUI::GetTalkingNpc() const {
    return npcTalkContentList.empty() ? nullptr : npcTalkContentList.front()->GetNpcObject();
}

void NpcTalkUI::ShowText() {
    // This can retire the head through finishedHandler and empty the queue, so the queue is tested
    // and its front read only afterwards.
    OnFinishedCheck(false);
    if (npcTalkContentList.empty()) {
        SetVisible(false);
        return;
    }
    // Held by a Ref of its own, because the finish action run inside the head's ShowText may
    // change the queue.
    const Ref<NpcTalkContent> head = npcTalkContentList.front();
    const Ref<NpcObject> speaker = head->GetNpcObject();
    speakerPlate->Show(speaker && speaker->GetNpcConfig() ? speaker->GetNpcConfig()->Name : "");
    head->ShowText(*typeWriterEffect, *talkLabel,
                   {this, [this](bool isTypeFinished) { OnFinishedCheck(isTypeFinished); }});
}

void NpcTalkUI::OnFinishedCheck(bool isTypeFinished) {
    if (npcTalkContentList.empty() || !talkBtnContainer) {
        return;
    }
    talkBtnContainer->OnFinishedCheck(isTypeFinished, npcTalkContentList.front()->IsFinished());
}

void NpcTalkUI::finishedHandler() {
    if (!npcTalkContentList.empty()) {
        const Ref<NpcTalkContent> head = npcTalkContentList.front();
        // Out of the queue before its action runs, so that an action which starts a talk does not
        // queue it behind the finished one. With A read and B waiting, A's action runs, then B's
        // first line is shown and the window stays open.
        npcTalkContentList.RemoveAt(0);
        head->Finished();
    }
    if (talkBtnContainer) {
        talkBtnContainer->ClearHandlers();
    }
    if (!npcTalkContentList.empty()) {
        ShowText();
        return;
    }
    // The text stays as well: after ClearWindow, Run would hide the window.
    if (IsHeldBySpecificNpc()) {
        return;
    }
    ClearWindow();
    SetVisible(false);
}

// A special NPC's flow goes on in a window of its own over this one, or with its next talk.
bool NpcTalkUI::IsHeldBySpecificNpc() {
    return NpcTalkMgr::Instance().GetSpecificNpcMgr().IsHandling();
}

void NpcTalkUI::RetireReadTalks() {
    // The front is read anew each round, as an action may change the queue. With read, read,
    // unread, two actions run and the third talk stays.
    while (!npcTalkContentList.empty() && npcTalkContentList.front()->IsFinished()) {
        const Ref<NpcTalkContent> head = npcTalkContentList.front();
        npcTalkContentList.RemoveAt(0);
        head->Finished();
    }
}

void NpcTalkUI::ClearWindow() {
    if (talkLabel) {
        talkLabel->SetText({});
    }
    if (typeWriterEffect) {
        typeWriterEffect->ResetToBeginning();
    }
    if (talkBtnContainer) {
        talkBtnContainer->Clear();
    }
}

void NpcTalkUI::OnPreMsgAction() {
    SetVisible(false);
}

void NpcTalkUI::OnFightFinishedAction(Ref<FightRoom> room, Ref<MSG::FightFinished> result) {
    if (!room || !result || room->GetFightRoomType() != eFightRoomType::eFRT_Npc) {
        return;
    }
    if (static_cast<ePlayerFightResult>(result->fightResult) != ePlayerFightResult::ePFR_Win) {
        return;
    }
    const Ref<NpcConfig> row = room->GetNpcConfig();
    const Ref<NpcObject> npc = row ? SceneObjectMgr::Instance().GetNpcObjectByCfgId(row->ID) : nullptr;
    if (!npc) {
        return;
    }
    const List<std::string> lines = NpcTalkContentTool::GetDefeatedTalk(npc);
    if (lines.empty() || lines.front() == kNoTalk) {
        return;
    }
    // During a stage switch Talk runs this action at once, so the server is told even when no
    // window was shown.
    Talk(npc, lines, [npc] {
        const auto kind = eNpcEventTriggerType::eNETT_NpcDefeatedTalkFinished;
        if (!npc->GetNpcConfig()->GetEvtTriggerCfgByTriggerType({kind}).empty()) {
            NpcTalkButtonContainer::SendTalkFinished(npc->GetID(),
                                                     NpcTalkButtonContainer::eTalkFinishedType::eDefeated);
        }
    });
}

void NpcTalkUI::OnStartSwitchGameStageAction(eGameStage targetStage, eGameStage /*curStage*/) {
    if (targetStage == eGameStage::eGS_Fight) {
        DropAllTalks();
    }
}

void NpcTalkUI::OnStartSwitchWhileOpen(eGameStage targetStage, eGameStage /*curStage*/) {
    if (targetStage == eGameStage::eGS_Fight) {
        finishedHandler();
    }
}

// The battle takes over: what waited on these talks is not run.
void NpcTalkUI::DropAllTalks() {
    for (const Ref<NpcTalkContent>& talk : npcTalkContentList) {
        // Callers such as ShowText may still hold a Ref to a talk, so removing it from the queue
        // alone would not stop its action.
        talk->Clear();
    }
    npcTalkContentList.clear();
    ClearWindow();
    SetVisible(false);
}

}  // namespace wm
