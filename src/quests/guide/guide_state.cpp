/*
 * Drives single tips steps from waiting to shown to finished. Each Run polls a state: before it
 * starts it checks its condition, afterwards its end. Starting launches a task that waits for the
 * step's window and then shows the step, and pressing through the step marks the state finished.
 * The derived states subscribe to quest events in their constructors and therefore depend on
 * Release to unsubscribe. The factory picks the class from the row's trigger.
 */
#include "quests/guide/guide_state.h"

#include "battle/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "quests/guide/guide_config.h"
#include "quests/guide/guide_mgr.h"
#include "quests/guide/guide_ui.h"
#include "quests/store/quest_info.h"
#include "quests/store/quest_mgr.h"
#include "ui/framework/ui_mgr.h"
#include "ui/hud/main_scene_open_ui_mgr.h"
#include "ui/hud/main_scene_ui_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using enum eGuideTriggerType;

// Values of ExtendParam1 for a KeepGuideState: which quest event begins the hold.
constexpr int kKeepFromAccept = 1;
constexpr int kKeepFromFinish = 2;
// Values of ExtendParam1 for the battle states, compared with the kind of the current fight.
constexpr int kWildBattle = 1;
constexpr int kNpcBattle = 2;

bool HasStatus(const Ref<QuestInfo>& quest, eQuestStatus status) {
    return quest && quest->questStatus == status;
}

}  // namespace

void IGuideState::Release() {
    startTask.Stop();
    startTask = {};
}

void IGuideState::Run() {
    if (isGuiding) {
        if (CheckFinish()) {
            Finish();
        }
        return;
    }
    // The condition stands first on purpose: in QuestWaitBattleState it also arms the state, which
    // must happen even while a module is guiding.
    if (CheckCondition() && !GuideMgr::Instance().IsGuiding()) {
        StartGuide();
    }
}

Task IGuideState::OnStartGuide() {
    co_await NextFrame();
}

void IGuideState::StartGuide() {
    // Set before the task starts, so that the next Run checks for the end and does not start the
    // guide again.
    isGuiding = true;
    OnStartGuideSync();
    startTask = StartTask(OnStartGuide(), this);
}

void IGuideState::Finish() {
    OnFinish();
    GuideUI::Instance().SetAllActive(false);
    // A virtual call, so a derived state also drops its event subscriptions here.
    Release();
}

bool IGuideState::IsWindowVisible(const std::string& name) {
    const Handle<BaseUI> window = UIMgr::Instance().GetUI(name);
    return window && window->IsVisible();
}

// With showAfter set, the step is shown only if the wait went through. A window name of "-1" skips
// the wait, while a window that does not exist at this moment ends the task without showing
// anything.
Task IGuideState::WaitForUI(bool showAfter) {
    const std::string name = guideConfig->WaitingUIName;
    if (name != kGuideNone) {
        if (!UIMgr::Instance().GetUI(name)) {
            co_return;
        }
        // The name is captured by value, so the condition does not depend on this coroutine's
        // locals.
        co_await Until([name] { return IsWindowVisible(name); });
    }
    if (showAfter) {
        ShowStep();
    }
}

void IGuideState::ShowStep() {
    // The callback holds a reference to the state, which keeps it alive for as long as the
    // callback exists, even if the manager has dropped it.
    GuideUI::Instance().ShowGuideConfig(guideConfig, [self = RefOf(this)] { self->isFinish = true; });
}

KeepGuideState::KeepGuideState(Ref<GuideConfig> row) : IGuideState(std::move(row)) {
    // Subscribed from construction, so quest events count before the step is ever shown.
    QuestMgr& quests = QuestMgr::Instance();
    quests.OnQuestAcceptAction.Add(this, &KeepGuideState::OnQuestAccept);
    quests.OnQuestFinishedAction.Add(this, &KeepGuideState::OnQuestFinished);
}

void KeepGuideState::OnQuestAccept(Ref<QuestInfo> quest) {
    if (!HasStatus(quest, eQuestStatus::eQS_InComplete)) {
        return;
    }
    const int id = static_cast<int>(quest->questId);
    // ExtendParam2 is the quest that begins the hold and ExtendParam3 the one that ends it. With
    // parameters 1, 100, 200, accepting quest 100 begins it and finishing quest 200 ends it; with
    // 2, 100, 200, finishing 100 begins it and accepting 200 ends it.
    if (id == guideConfig->ExtendParam2) {
        beginToHold = beginToHold || guideConfig->ExtendParam1 == kKeepFromAccept;
    } else if (id == guideConfig->ExtendParam3 && guideConfig->ExtendParam1 == kKeepFromFinish) {
        isFinish = true;
    }
}

void KeepGuideState::OnQuestFinished(Ref<QuestInfo> quest) {
    if (!HasStatus(quest, eQuestStatus::eQS_Over)) {
        return;
    }
    const int id = static_cast<int>(quest->questId);
    if (id == guideConfig->ExtendParam2) {
        // Once set, the hold is not taken back by a later event; the flag is only ever raised
        // here.
        beginToHold = beginToHold || guideConfig->ExtendParam1 == kKeepFromFinish;
    } else if (id == guideConfig->ExtendParam3 && guideConfig->ExtendParam1 == kKeepFromAccept) {
        isFinish = true;
    }
}

bool KeepGuideState::IsSceneFree() {
    const GuideMgr& guides = GuideMgr::Instance();
    // GuideMgr::IsGuiding asks the modules and not the tips states, so this state's own running
    // flag does not block its wait.
    return MainSceneOpenUIMgr::Instance().IsCanOpenMainSceneUI() &&
           StageMgr::Instance().IsMainSceneAndNoInSwitching() &&
           MainSceneUIMgr::Instance().IsMainSceneUIVisible() && !guides.IsPreGuiding() && !guides.IsGuiding();
}

// The window wait runs inside this task, so releasing the state stops it too.
Task KeepGuideState::OnStartGuide() {
    co_await Until(&KeepGuideState::IsSceneFree);
    co_await WaitForUI(true);
}

void KeepGuideState::Release() {
    // The base stops the task first; the subscriptions go afterwards.
    IGuideState::Release();
    QuestMgr& quests = QuestMgr::Instance();
    quests.OnQuestAcceptAction.RemoveAll(this);
    quests.OnQuestFinishedAction.RemoveAll(this);
}

void QuestWaitBattleState::Release() {
    IGuideState::Release();
    Unsubscribe();
}

void QuestWaitBattleState::OnQuestEvent(const Ref<QuestInfo>& quest, eQuestStatus status) {
    if (HasStatus(quest, status) && quest->questId == guideConfig->TriggerParam1) {
        Arm();
    }
}

void QuestWaitBattleState::Arm() {
    // Both the quest event and the poll in CheckCondition can lead here; the guard keeps the round
    // event from being subscribed twice.
    if (isQuestAccepted) {
        return;
    }
    isQuestAccepted = true;
    FightMgr& fights = FightMgr::Instance();
    fights.OnBigRoundTurned.Add(this, &QuestWaitBattleState::OnBigRoundTurned);
}

// Kept across battles: the last round reported counts until the next one.
void QuestWaitBattleState::OnBigRoundTurned(std::uint32_t round) {
    currentRound = round;
}

bool QuestWaitBattleState::IsBattleMatching() const {
    const Ref<FightRoom> room = FightMgr::Instance().GetFightRoom();
    if (!room) {
        return false;
    }
    // A room with an NPC config is an NPC battle and one without is a wild battle. Parameters 2
    // and 3 thus match the third round of an NPC battle.
    const int kind = room->GetNpcConfig() ? kNpcBattle : kWildBattle;
    // The sign is tested before the cast, since -1 would otherwise turn into 4294967295 and be
    // compared as a round.
    return guideConfig->ExtendParam1 == kind && guideConfig->ExtendParam2 >= 0 &&
           currentRound == static_cast<std::uint32_t>(guideConfig->ExtendParam2);
}

bool QuestWaitBattleState::CheckCondition() {
    if (!isQuestAccepted) {
        // Covers a quest that reached its status before this state was created, for which no event
        // will come. Arming returns false, so the battle is checked from the next Run on.
        if (IsQuestReached()) {
            Arm();
        }
        return false;
    }
    return IsBattleMatching();
}

Task QuestWaitBattleState::OnStartGuide() {
    // The step is shown even when the window does not exist, unlike in KeepGuideState, because
    // ShowStep is called here regardless of how the wait ended.
    co_await WaitForUI(false);
    ShowStep();
}

void QuestWaitBattleState::Unsubscribe() {
    QuestMgr& quests = QuestMgr::Instance();
    // Subclasses subscribe to one quest event or the other; clearing both lets them share this
    // method.
    quests.OnQuestAcceptAction.RemoveAll(this);
    quests.OnQuestFinishedAction.RemoveAll(this);
    FightMgr& fights = FightMgr::Instance();
    fights.OnBigRoundTurned.RemoveAll(this);
}

AcceptQuestWaitBattleState::AcceptQuestWaitBattleState(Ref<GuideConfig> row)
    : QuestWaitBattleState(std::move(row)) {
    // The lambda adds the status that this class waits for; OnQuestEvent then compares the quest
    // id with TriggerParam1.
    QuestMgr::Instance().OnQuestAcceptAction.Add(
        this, [this](Ref<QuestInfo> quest) { OnQuestEvent(quest, eQuestStatus::eQS_InComplete); });
}

bool AcceptQuestWaitBattleState::IsQuestReached() const {
    return HasStatus(QuestMgr::Instance().GetQuestInfo(guideConfig->TriggerParam1),
                     eQuestStatus::eQS_InComplete);
}

FinishQuestWaitBattleState::FinishQuestWaitBattleState(Ref<GuideConfig> row)
    : QuestWaitBattleState(std::move(row)) {
    QuestMgr::Instance().OnQuestFinishedAction.Add(
        this, [this](Ref<QuestInfo> quest) { OnQuestEvent(quest, eQuestStatus::eQS_Over); });
}

bool FinishQuestWaitBattleState::IsQuestReached() const {
    // Asks the quest manager's record of finished main quests, not the status of a quest entry as
    // the accepting state does.
    return QuestMgr::Instance().IsMainQuestFinished(guideConfig->TriggerParam1);
}

Ref<IGuideState> GuideStateFactory::CreateGuideState(const Ref<GuideConfig>& row) {
    if (!row) {
        return nullptr;
    }
    switch (row->TriggerType) {
        case eGTT_KeepGuide:
            return MakeRef<KeepGuideState>(row);
        case eGTT_AcceptQuestWaitBattle:
            return MakeRef<AcceptQuestWaitBattleState>(row);
        case eGTT_FinishQuestWaitBattle:
            return MakeRef<FinishQuestWaitBattleState>(row);
        case eGTT_QuestBattleInBadState:
            return MakeRef<QuestBattleInBadStateState>(row);
        // Other triggers have no state of their own; the caller has to expect null.
        default:
            return nullptr;
    }
}

}  // namespace wm
