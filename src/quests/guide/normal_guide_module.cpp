/*
 * Turns game events into scripted guides and leads the player through their steps. An event is
 * matched against the guides not yet completed; the match starts at once if no steps are loaded,
 * or else joins a waiting list. A running guide alternates between next(), which reports the
 * finished step and picks the following one, and a step task, which waits until the game can show
 * it. The step's finish action leads back to next(), and after the last step a waiting guide may
 * start. Each clear() raises guideSerial, which cuts off callbacks still on their way from the
 * guide before.
 */
#include "quests/guide/normal_guide_module.h"

#include "core/co_delegator.h"
#include "engine/base/log.h"
#include "net/net_mgr.h"
#include "protocol/system/player.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/guide/guide_mgr.h"
#include "quests/guide/guide_state.h"
#include "quests/guide/guide_ui.h"
#include "quests/store/quest_info.h"
#include "quests/store/quest_mgr.h"
#include "quests/talk/movie_talk_mgr.h"
#include "quests/walk/quest_auto_walk_mgr.h"
#include "ui/framework/ui_mgr.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using enum eGuideTriggerType;

constexpr std::string_view kHudWindow = "MainIconUI";

// This client's one battle window, which the battle stage opens.
constexpr std::string_view kBattleWindow = "FightUI";
// The name that marks a guide which goes on through a battle; it is not the battle window's own.
constexpr std::string_view kBattleGuideMark = "FightNewUI";

// Identifiers must be equal, but a level is a threshold: a guide for level 10 also matches when
// the player jumps from 9 to 12. Triggers not listed here do not start a guide this way; the first
// opening of a window has its own check below.
bool Matches(eGuideTriggerType trigger, std::uint32_t param, const GuideProcessConfig& guide) {
    switch (trigger) {
        case eGTT_CreateRole:
            return true;
        case eGTT_OpenFunc:
        case eGTT_AcceptQuest:
        case eGTT_FinishedQuest:
        case eGTT_ReachQuestTarget:
        case eGTT_CompleteQuest:
            return param == guide.TriggerParam1;
        case eGTT_PlayerLv:
            return param >= guide.TriggerParam1;
        default:
            return false;
    }
}

bool IsInStage(eGameStage stage) {
    return StageMgr::Instance().IsInGameStage(stage);
}

// The stages loaded over the world, such as the starter choice, may leave the HUD's flag set behind them.
bool IsHudShown() {
    return StageMgr::Instance().IsMainSceneAndNoInSwitching() && MainIconUI::Instance().IsVisible();
}

// Meant to be polled, so it looks the window up afresh each time. A window that is missing or
// still animating is not ready, and the HUD must also pass the stage test.
bool IsWindowReady(const std::string& name) {
    const Handle<BaseUI> window = UIMgr::Instance().GetUI(name);
    if (!window || window->IsUIAnimating()) {
        return false;
    }
    return name == kHudWindow ? IsHudShown() : window->IsVisible();
}

}  // namespace

void NormalGuideModule::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_PLAYER_SETROLENAME_RES, this, &NormalGuideModule::OnSetRoleNameRes);
    net.RegMsgAction(MSG_PLAYER_CHANGE_LV_SYNC, this, &NormalGuideModule::OnPlayerChangeLv);
    net.OnDisconnectAction.Add(this, &NormalGuideModule::OnDisconnect);
    FunctionTokenMgr::Instance().OnSystemFuncOpenAction.Add(this, &NormalGuideModule::OnSystemFuncOpen);
    QuestMgr& quests = QuestMgr::Instance();
    quests.OnQuestAcceptAction.Add(this, &NormalGuideModule::OnQuestAccept);
    quests.OnQuestCompleteAction.Add(this, &NormalGuideModule::OnQuestComplete);
    quests.OnQuestFinishedAction.Add(this, &NormalGuideModule::OnQuestFinished);
    QuestAutoWalkMgr::Instance().OnReachPosition.Add(this, &NormalGuideModule::OnReachPosition);
}

void NormalGuideModule::Release() {
    NetMgr& net = NetMgr::Instance();
    net.UnRegMsgActions(this);
    net.OnDisconnectAction.RemoveAll(this);
    FunctionTokenMgr::Instance().OnSystemFuncOpenAction.RemoveAll(this);
    QuestMgr& quests = QuestMgr::Instance();
    quests.OnQuestAcceptAction.RemoveAll(this);
    quests.OnQuestCompleteAction.RemoveAll(this);
    quests.OnQuestFinishedAction.RemoveAll(this);
    QuestAutoWalkMgr::Instance().OnReachPosition.RemoveAll(this);
    // Comes after the subscriptions are gone, so none of these events can start another guide
    // behind it.
    clear();
}

// A guide that goes on through a battle does not count here. For a step run by a state, the state
// decides, so a tip still waiting for its moment need not count as guiding.
bool NormalGuideModule::IsGuiding() const {
    if (ContainsFightGuide() || !isStarted) {
        return false;
    }
    return SpecialGuideState ? SpecialGuideState->IsGuiding() : true;
}

bool NormalGuideModule::IsGuiding(std::uint32_t guideType) const {
    return IsGuiding() && !guideConfigList.empty() && guideConfigList.front()->GuideType == guideType;
}

// curProcess moves on when a step is shown. While step 0 waits for its window this gives step 0's
// window, and once it is on screen it gives step 1's. Past the last step the name is empty.
std::string NormalGuideModule::GetCurWaitingUIName() const {
    if (curProcess >= guideConfigList.Count()) {
        return {};
    }
    const std::string& name = guideConfigList[curProcess]->WaitingUIName;
    return name == kGuideNone ? std::string() : name;
}

bool NormalGuideModule::ContainsFightGuide() const {
    return guideConfigList.Any([](const Ref<GuideConfig>& step) {
        return step->UIName.find(kBattleGuideMark) != std::string::npos;
    });
}

// Takes at most one guide per event, the first match in list order. If guides for levels 5 and 8
// are both open when level 9 is reached, one is taken now and the other can match at a later level
// change.
void NormalGuideModule::CheckGuideTriggerEvent(eGuideTriggerType trigger, std::uint32_t param) {
    const GuideMgr& guides = GuideMgr::Instance();
    for (const Ref<GuideProcessConfig>& guide :
         GuideConfigMgr::Instance().GetGuideProcessCfgListByTriggerType(trigger)) {
        if (!guides.IsGuideTypeComplete(guide->GuideType) && Matches(trigger, param, *guide)) {
            // Done as it triggers, also when it is then ignored or has to wait.
            GuideMgr::Instance().GuideCompleteReq(guide->GuideType);
            GuideHandle(guide);
            return;
        }
    }
}

void NormalGuideModule::CheckUIGuideTriggerEvent(const std::string& windowName) {
    const GuideMgr& guides = GuideMgr::Instance();
    for (const Ref<GuideProcessConfig>& guide :
         GuideConfigMgr::Instance().GetGuideProcessCfgListByTriggerType(eGTT_FirstOpenUI)) {
        // The window name stands in the first step rather than in a trigger parameter, so a guide
        // without steps has to be skipped before front() is read.
        if (!guides.IsGuideTypeComplete(guide->GuideType) && !guide->guideConfigList.empty() &&
            guide->guideConfigList.front()->WaitingUIName == windowName) {
            GuideMgr::Instance().GuideCompleteReq(guide->GuideType);
            GuideHandle(guide);
            return;
        }
    }
}

void NormalGuideModule::GuideHandle(std::uint32_t guideType) {
    if (Ref<GuideProcessConfig> guide = GuideConfigMgr::Instance().GetGuideProcessCfg(guideType)) {
        GuideHandle(guide);
    }
}

void NormalGuideModule::GuideHandle(const Ref<GuideProcessConfig>& guide) {
    // lastGuideType keeps a guide that was started from here from being taken again right after
    // itself; a disconnect resets it.
    if (!guide || guide->GuideType == lastGuideType) {
        return;
    }
    Log::Debug("GuideHandle -> {0}", guide->GuideType);
    // Loaded steps are the sign of a running guide. They stay loaded through the closing talk, so
    // a guide triggered during that talk waits as well.
    if (guideConfigList.empty()) {
        isPreGuide = true;
        lastGuideType = guide->GuideType;
        StartGuide(guide);
        return;
    }
    // A guide type waits at most once, however often it is triggered.
    if (!waitingGuideProcessCfgList.Any(
            [&](const Ref<GuideProcessConfig>& waiting) { return waiting->GuideType == guide->GuideType; })) {
        waitingGuideProcessCfgList.push_back(guide);
    }
}

void NormalGuideModule::StartGuide(Ref<GuideProcessConfig> guide) {
    // Must come before the new task: it stops the old tasks and sets curProcess back to 0, from
    // which the new guide counts.
    clear();
    startTask = wm::StartTask(GuideStartTask(std::move(guide)), this);
}

Task NormalGuideModule::GuideStartTask(Ref<GuideProcessConfig> guide) {
    isStarted = true;
    isPreGuide = false;
    playMovieId = guide->AfterGuideTalk;
    guideCfgHandle.HandleGuideConfig(guideConfigList, guide);
    // A guide left with no steps counts as running until it is cleared or the next one starts.
    if (guideConfigList.empty()) {
        co_return;
    }
    // Just the HUD and the battle are waited for here, by the state of the stage. Other windows
    // are waited for in StepTask.
    const std::string& firstWait = guideConfigList.front()->WaitingUIName;
    if (firstWait == kHudWindow) {
        co_await Until(&IsHudShown);
    } else if (firstWait == kBattleWindow) {
        co_await Until([] { return IsInStage(eGameStage::eGS_Fight); });
    }
    next();
}

// curProcess counts the steps already begun, so the one just finished is curProcess - 1. With two
// steps: the first call finds 0, reports nothing and starts step 0; the second finds 1, reports
// step 0 and starts step 1; the third finds 2, reports step 1 and ends the guide.
void NormalGuideModule::next() {
    if (curProcess > 0 && guideConfigList.Count() >= curProcess) {
        GuideMgr::Instance().PassGuideConfigHandle(guideConfigList[curProcess - 1]);
    }
    if (curProcess < guideConfigList.Count()) {
        const Ref<GuideConfig> step = guideConfigList[curProcess];
        // The state is made before the step task starts, because StepTask chooses its path by
        // whether there is one. The overlay is hidden meanwhile, as the state decides when its tip
        // appears.
        if (!SpecialGuideState) {
            SpecialGuideState = GuideStateFactory::CreateGuideState(step);
            if (SpecialGuideState) {
                GuideUI::Instance().SetAllActive(false);
            }
        }
        stepTask = wm::StartTask(StepTask(step), this);
        return;
    }
    GuideUI::Instance().SetAllActive(false);
    // Below 1 means no closing talk; clear() sets -1. With a talk, the guide ends when the talk
    // does.
    if (playMovieId < 1) {
        OnGuideEnded();
    } else {
        MovieTalkMgr::Instance().Play(playMovieId, StepAction({this, &NormalGuideModule::OnGuideEnded}));
    }
}

void NormalGuideModule::OnGuideEnded() {
    clear();
    if (waitingGuideProcessCfgList.empty()) {
        return;
    }
    // Within that frame a new event may start a guide directly, or the waiting list may be
    // emptied, so both are tested again. If another guide got in first, the waiting ones stay for
    // when it ends.
    CoDelegator::DelayFrameAction({this, [this] {
                                       // A guide that began meanwhile goes first.
                                       if (waitingGuideProcessCfgList.empty() || isStarted) {
                                           return;
                                       }
                                       Ref<GuideProcessConfig> first = waitingGuideProcessCfgList.front();
                                       waitingGuideProcessCfgList.RemoveAt(0);
                                       StartGuide(std::move(first));
                                   }});
}

// The waits come in a fixed order: first the stage switch, then on the main stage the moment the
// player can walk, and last the step's state or window.
Task NormalGuideModule::StepTask(Ref<GuideConfig> step) {
    co_await Until([] { return !StageMgr::Instance().IsInSwitchStage(); });
    if (IsInStage(eGameStage::eGS_Main) && !WalkMgr::Instance().IsCanWalk()) {
        co_await Until([] { return WalkMgr::Instance().IsCanWalk(); });
    }
    if (SpecialGuideState) {
        // A step with a state does not pass through ShowStep, so it is counted here; next() needs
        // the count to report the right step.
        ++curProcess;
        while (SpecialGuideState && !SpecialGuideState->IsFinish()) {
            SpecialGuideState->Run();
            co_await NextFrame();
        }
        // Dropped before next() is called, since next() makes a new state only when none is set.
        SpecialGuideState = nullptr;
        if (step->SingleGuideTalk >= 1) {
            GuideUI::Instance().SetAllActive(false);
            PlayThenNext(step->SingleGuideTalk);
        } else {
            // This puts the following step's task into stepTask, so nothing may come after it but
            // the return.
            next();
        }
        co_return;
    }
    const std::string name = step->WaitingUIName;
    if (name != kGuideNone) {
        Log::Debug("{0}", name);
        // The window manager has logged it; the guide stays here until it is cleared.
        if (!UIMgr::Instance().GetUI(name)) {
            co_return;
        }
        co_await Until([name] { return IsWindowReady(name); });
    }
    ShowStep(step);
}

void NormalGuideModule::ShowStep(const Ref<GuideConfig>& step) {
    Action<> completion;
    if (step->SingleGuideTalk >= 1) {
        singleMovieId = step->SingleGuideTalk;
        completion = [this] {
            // The overlay is hidden for the talk that belongs to this step; the following step
            // comes after the talk.
            GuideUI::Instance().SetAllActive(false);
            PlayThenNext(singleMovieId);
        };
    } else {
        completion = [this] { next(); };
    }
    GuideUI::Instance().ShowGuideConfig(step, StepAction(std::move(completion)));
    // next() relies on the count having gone up by the time the step finishes.
    ++curProcess;
}

// An action of this guide that comes after the module was cleared does nothing.
Action<> NormalGuideModule::StepAction(Action<> action) {
    // The serial is taken when the action is wrapped, not when it runs: wrapped at 7, it is
    // dropped if a clear() has made it 8. A press or the end of a talk from a guide already left
    // therefore cannot move the present one on.
    return {this, [this, serial = guideSerial, action = std::move(action)] {
                if (serial == guideSerial) {
                    action();
                }
            }};
}

void NormalGuideModule::PlayThenNext(int movieId) {
    MovieTalkMgr::Instance().Play(movieId, StepAction({this, &NormalGuideModule::next}));
}

// Breaks off the running guide and forgets the waiting ones. The current step is not reported as
// passed and the closing talk is not played.
void NormalGuideModule::ForceGuideFinish() {
    clear();
    waitingGuideProcessCfgList.clear();
    // Stopped now rather than with the hiding a frame later, so that a control appearing in
    // between is not highlighted.
    GuideUI::Instance().StopTargetSearch();
    // A guide that starts in the meantime keeps its step.
    CoDelegator::DelayFrameAction({this, [this, serial = guideSerial] {
                                       if (serial == guideSerial) {
                                           GuideUI::Instance().SetAllActive(false);
                                       }
                                   }});
}

// Resets the running guide and leaves the waiting list and lastGuideType alone, because StartGuide
// and OnGuideEnded come through here while other guides still wait.
void NormalGuideModule::clear() {
    ++guideSerial;
    playMovieId = -1;
    if (SpecialGuideState) {
        // The state holds subscriptions of its own, which have to be dropped before the reference
        // is.
        SpecialGuideState->Release();
        SpecialGuideState = nullptr;
    }
    guideConfigList.clear();
    curProcess = 0;
    isStarted = false;
    startTask.Stop();
    startTask = {};
    stepTask.Stop();
    stepTask = {};
}

void NormalGuideModule::OnDisconnect() {
    GuideUI::Instance().SetAllActive(false);
    clear();
    // Lets the guide that started last be taken again after a new connection.
    lastGuideType = kNoGuideType;
    waitingGuideProcessCfgList.clear();
}

void NormalGuideModule::OnSetRoleNameRes(Ref<MSG::MsgSetRoleNameRes> reply) {
    if (reply->errorCode == 0) {
        // The 0 is a filler: this trigger matches whatever the parameter.
        CheckGuideTriggerEvent(eGTT_CreateRole, 0);
    }
}

void NormalGuideModule::OnPlayerChangeLv(Ref<MSG::MsgPlayerChangeLvSync> sync) {
    CheckGuideTriggerEvent(eGTT_PlayerLv, sync->toLv);
}

void NormalGuideModule::OnSystemFuncOpen(eFunctionTokenType function) {
    CheckGuideTriggerEvent(eGTT_OpenFunc, static_cast<std::uint32_t>(function));
}

void NormalGuideModule::OnQuestAccept(Ref<QuestInfo> quest) {
    // The status is tested as well as the event: a quest that is no longer in progress when the
    // event arrives starts no accept guide.
    if (quest && quest->questStatus == eQuestStatus::eQS_InComplete) {
        CheckGuideTriggerEvent(eGTT_AcceptQuest, quest->questId);
    }
}

// Complete and over are separate states with separate triggers: this one needs eQS_Complete, while
// OnQuestFinished needs eQS_Over.
void NormalGuideModule::OnQuestComplete(Ref<QuestInfo> quest) {
    if (quest && quest->questStatus == eQuestStatus::eQS_Complete) {
        CheckGuideTriggerEvent(eGTT_CompleteQuest, quest->questId);
    }
}

void NormalGuideModule::OnQuestFinished(Ref<QuestInfo> quest) {
    if (quest && quest->questStatus == eQuestStatus::eQS_Over) {
        CheckGuideTriggerEvent(eGTT_FinishedQuest, quest->questId);
    }
}

void NormalGuideModule::OnReachPosition(Ref<QuestInfo> quest) {
    if (!quest) {
        return;
    }
    // The guide is matched by the id of the quest's first target, not by the quest's own id.
    // Further targets are not looked at, and a null first target triggers nothing.
    if (const Ref<QuestTargetInfo> first = quest->targetInfo[0]) {
        CheckGuideTriggerEvent(eGTT_ReachQuestTarget, first->questTargetId);
    }
}

}  // namespace wm
