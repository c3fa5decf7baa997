/*
 * Queues the tower keepers' talks and types out their lines one at a time. `Talk` appends to the
 * queue and calls `showText`, which lets the button row check the front talk and then puts up that
 * talk's next line. The next button and, in auto fight, the timer in `Run` also call `showText`.
 * `finishedHandler` takes the front talk off and goes on to the next one, or hides the window. The
 * walk and scene-change answers depend on the queue being empty, so a talk left in it holds the
 * player in place.
 */
#include "runes/tower/talk/rune_tower_npc_talk_ui.h"

#include "engine/base/clock.h"
#include "engine/gui/label.h"
#include "engine/gui/typewriter.h"
#include "quests/talk/npc_talk_content_tool.h"
#include "runes/tower/rune_tower_config.h"
#include "runes/tower/rune_tower_fight_mgr.h"
#include "runes/tower/scene/rune_tower_npc_object.h"
#include "runes/tower/scene/rune_tower_scene_mgr.h"
#include "runes/tower/talk/rune_tower_btn_npc_container.h"
#include "ui/hud/main_scene_open_ui_mgr.h"
#include "ui/widgets/speaker_plate.h"
#include "world/effects/sound_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

// Compared with a strict greater-than: after a stamp at 10.00 the next line comes on the first
// frame past 10.35.
constexpr double kAutoAdvanceSeconds = 0.35;

bool IsCalm() {
    return StageMgr::Instance().IsMainSceneAndNoInSwitching();
}

}  // namespace

WM_WINDOW(RuneTowerNpcTalkUI);

RuneTowerNpcTalkContent::RuneTowerNpcTalkContent(Ref<RuneTowerNpcObject> npc, List<std::string> lines,
                                                 Action<> onFinished)
    : towerNpcObject(std::move(npc)),
      talkContentList(std::move(lines)),
      onFinishedFinished(std::move(onFinished)) {}

// Reached both from `ShowText`, when no line is left, and from `finishedHandler`. It leaves the
// queue alone; taking the talk off is up to the window.
void RuneTowerNpcTalkContent::Finished() {
    if (towerNpcObject) {
        towerNpcObject->SetTalk(false);
    }
    onFinishedFinished();
}

// With three lines, three calls show indexes 0, 1 and 2, and a fourth runs `Finished`. An empty
// list finishes on the first call, before the talk clip is started.
void RuneTowerNpcTalkContent::ShowText(Typewriter& typewriter, Label& label) {
    if (IsFinished()) {
        return Finished();
    }
    // Sound, talk clip and turning belong to the first line alone, so they do not start over with
    // each line.
    if (unIndex == 0) {
        SoundMgr::Instance().PlaySFX("SFX_SELECT");
        towerNpcObject->SetTalk(true);
        // Without a player object the talk still goes on; keeper and player just do not turn to
        // each other.
        if (const Ref<PlayerObject>& player = PlayerMgr::Instance().GetPlayerObject()) {
            towerNpcObject->FaceTo(player->GetPosition());
            player->FaceTo(towerNpcObject->GetPosition());
        }
    }
    const std::string line = NpcTalkContentTool::TalkContentFilter(talkContentList[unIndex]);
    typewriter.ResetToBeginning();
    // Callbacks left from the line before must not run when this one has been typed out.
    typewriter.onFinished.Clear();
    label.SetText(line);
    // The last line makes `IsFinished` true as soon as it is put up, not when its typing ends.
    ++unIndex;
}

void RuneTowerNpcTalkUI::Release() {
    BaseUI::Release();
    RuneTowerSceneMgr::Instance().OnVisitDroppedAction.RemoveAll(this);
}

// Moves the talk on by itself in auto fight. While the button row is visible it waits, so that the
// choice is not passed over.
void RuneTowerNpcTalkUI::Run() {
    BaseUI::Run();
    if (!IsVisible() || !buttonNpcContainer || !RuneTowerFightMgr::IsAutoFight() || !IsCalm() ||
        buttonNpcContainer->IsVisible()) {
        return;
    }
    if (Time::Now() - lastTime > kAutoAdvanceSeconds) {
        showText();
        lastTime = Time::Now();
    }
}

void RuneTowerNpcTalkUI::Talk(Ref<RuneTowerNpcObject> npc, List<std::string> lines, Action<> onFinished) {
    // The layout has to be loaded before `ResetLabel`, which uses the bound label and typewriter
    // unchecked.
    if (!npc || !CheckLoadResource()) {
        return;
    }
    ResetLabel();
    npcTalkContentList.push_back(
        MakeRef<RuneTowerNpcTalkContent>(std::move(npc), std::move(lines), std::move(onFinished)));
    // Works on the front of the queue, which is this talk only if none was waiting. While the
    // stage is switching it puts up nothing, and the talk stays queued until a later call.
    showText();
    MainSceneOpenUIMgr::Instance().OpenUI(this);
}

void RuneTowerNpcTalkUI::finishedHandler() {
    if (!npcTalkContentList.empty()) {
        // Out of the queue first: the finish action may start the next talk, or end the series.
        const Ref<RuneTowerNpcTalkContent> talk = npcTalkContentList.front();
        // The local `Ref` keeps the talk alive after the queue lets go of it, so `Finished` can
        // still run.
        npcTalkContentList.RemoveAt(0);
        talk->Finished();
    }
    // The buttons belonged to the talk just ended and must not stay for its successor.
    buttonNpcContainer->ClearBtnHandler();
    if (!npcTalkContentList.empty()) {
        return showText();
    }
    ResetLabel();
    SetVisible(false);
}

void RuneTowerNpcTalkUI::Clear() {
    npcTalkContentList.clear();
    // Before the layout is loaded there is no label to reset, but the queue has been emptied all
    // the same, which frees walking and scene changes.
    if (!buttonNpcContainer) {
        return;
    }
    buttonNpcContainer->ClearBtnHandler();
    ResetLabel();
    SetVisible(false);
}

void RuneTowerNpcTalkUI::OnInitUICtrl() {
    buttonNpcContainer = MakeRef<RuneTowerBtnNpcContainer>(
        BindNode("ButtonContainer"), Action<>{this, &RuneTowerNpcTalkUI::finishedHandler});
    // Label and typewriter sit on the same node: text set on the one is what the other types out.
    talkLabel = Bind<Label>("Container/InfoLabel");
    typeWriterEffect = Bind<Typewriter>("Container/InfoLabel");
    speakerPlate = MakeRef<SpeakerPlate>(BindNode("Container/SpeakerPlate"));
    OnClick("NextButton", {this, &RuneTowerNpcTalkUI::showText});
    buttonNpcContainer->ClearBtnHandler();
    // A talk loads the layout before it is queued, so this comes before any talk that a lost connection
    // drops.
    RuneTowerSceneMgr::Instance().OnVisitDroppedAction.Add(this, &RuneTowerNpcTalkUI::Clear);
}

// The window takes part in the walk and scene checks only between opening and closing; each
// registration here has its counterpart in `OnPreClose`.
void RuneTowerNpcTalkUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    WalkMgr::Instance().RegCheckCanWalk(this);
    WalkMgr::Instance().RegCheckChangeScene(this);
}

void RuneTowerNpcTalkUI::OnPreClose() {
    BaseUI::OnPreClose();
    WalkMgr::Instance().UnRegCheckCanWalk(this);
    WalkMgr::Instance().UnRegCheckChangeScene(this);
}

void RuneTowerNpcTalkUI::showText() {
    if (!IsCalm()) {
        return;
    }
    // Remembered before the check, since the check can end this talk through `finishedHandler` and
    // so change the front. With talks A and B queued and A ended, the front is B, `shown` is still
    // A, and the step below is left out.
    const Ref<RuneTowerNpcTalkContent> shown =
        npcTalkContentList.empty() ? nullptr : npcTalkContentList.front();
    onTalkContentFiniedCheck(false);
    // The check may have ended the last talk, so the queue is tested again after it.
    if (npcTalkContentList.empty()) {
        return SetVisible(false);
    }
    // A talk that the check ended has shown its successor's line already, which would be skipped unseen.
    if (npcTalkContentList.front() == shown) {
        const Ref<RuneTowerNpcConfig>& keeper = shown->GetRuneTowerNpcObject()->GetTowerNpcConfig();
        // A keeper without a config row still talks, under a blank name. The keeper object itself
        // needs no test, as `Talk` turns away a null one.
        speakerPlate->Show(keeper ? keeper->NpcName : "");
        shown->ShowText(*typeWriterEffect, *talkLabel);
    }
}

void RuneTowerNpcTalkUI::onTalkContentFiniedCheck(bool isTypeFinished) {
    if (!npcTalkContentList.empty()) {
        buttonNpcContainer->OnTalkContentFiniedCheck(isTypeFinished, npcTalkContentList.front());
    }
}

void RuneTowerNpcTalkUI::ResetLabel() {
    talkLabel->SetText("");
    typeWriterEffect->ResetToBeginning();
}

}  // namespace wm
