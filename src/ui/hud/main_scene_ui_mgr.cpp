/*
 * Decides when the HUD is on screen and applies that decision to its windows. Opened and closed
 * windows, stage switches and a repeating tick all lead to the same question: is the stage the
 * main one with no switch under way, are the repelling windows closed, do the registered checks
 * agree, and has the enter-game sequence finished? UpdateMainSceneUI answers on events, hiding at
 * once and showing after a delay, while OnTimeEvent corrects whatever the events missed. Both end
 * in SetVisible, which does nothing until the start-up windows are loaded.
 */
#include "ui/hud/main_scene_ui_mgr.h"

#include "app/game_process_mgr.h"
#include "app/shows/enter_game_open_ui_mgr.h"
#include "core/co_delegator.h"
#include "engine/base/clock.h"
#include "ui/framework/ui_mgr.h"
#include "ui/hud/background_ui.h"
#include "ui/hud/hud_rules.h"
#include "ui/ui_init_mgr.h"
#include "world/input_mgr.h"
#include "world/objects/hud_utility.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

// Counted by Run from the last SetVisible that went through, since that one zeroes the timer.
constexpr float kTickSeconds = 0.6F;

/// Long enough for one window to follow another without the HUD flashing between them.
constexpr float kShowDelaySeconds = 0.2F;
constexpr float kSecondLookSeconds = 1;

// Stages that hide the HUD as soon as a switch to them starts. A switch to another stage hides
// nothing at its start.
bool HidesHud(eGameStage stage) {
    using enum eGameStage;
    return stage == eGS_Login || stage == eGS_Fight || stage == eGS_Lottery || stage == eGS_SelectPet;
}

void SetLayoutsActive(const List<Handle<BaseUI>>& windows, bool active) {
    for (const Handle<BaseUI>& window : windows) {
        if (window && window->GetSceneNode()) {
            window->GetSceneNode()->SetActive(active);
        }
    }
}

}  // namespace

WM_GAME_MODULE(MainSceneUIMgr);

void MainSceneUIMgr::Init() {
    TimeMgr::Instance().RegisterTimeModule(this);
    UIMgr::Instance().OnOpenUIAction.Add(this, &MainSceneUIMgr::OnOpenUIAction);
    UIMgr::Instance().OnCloseUIAction.Add(this, &MainSceneUIMgr::OnCloseUIAction);
    GameProcessMgr::Instance().OnResourceLoadFinishedAction.Add(
        this, &MainSceneUIMgr::OnResourceLoadFinishedAction);
    StageMgr& stages = StageMgr::Instance();
    stages.OnStartSwitchGameStageAction.Add(this, &MainSceneUIMgr::OnStartSwitchGameStageAction);
    stages.OnSwitchGameStageSuccessAction.Add(this, &MainSceneUIMgr::OnSwitchGameStageSuccessAction);
}

// The HUD's windows are the ending game's: a game after it in the process gathers its own.
void MainSceneUIMgr::Release() {
    TimeMgr::Instance().UnRegisterTimeModule(this);
    UIMgr::Instance().OnOpenUIAction.RemoveAll(this);
    UIMgr::Instance().OnCloseUIAction.RemoveAll(this);
    GameProcessMgr::Instance().OnResourceLoadFinishedAction.RemoveAll(this);
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
    // The list of checks is not cleared here, because a check takes itself off through
    // UnRegMainSceneUICheck.
    mainSceneUIList.clear();
    repelMainUIList.clear();
    tempCloseOpenWindowList.clear();
    prevVisible = false;
}

// The remainder is dropped, not carried over: with frames of 0.25 s the third reaches 0.75, fires,
// and counting restarts from 0 instead of 0.15.
void MainSceneUIMgr::Run() {
    timeValue += Time::DeltaTime();
    if (timeValue >= kTickSeconds) {
        timeValue = 0;
        OnTimeEvent(eTimeEventType::eTET_Second);
    }
}

// An allowed HUD is shown again at every tick, which is how its windows' rules notice changes.
void MainSceneUIMgr::OnTimeEvent(eTimeEventType eTET) {
    // Leaving early keeps prevVisible as it was, so a tick during a switch or under a repelling
    // window does not use up the pending hide below.
    if (eTET != eTimeEventType::eTET_Second || !StageMgr::Instance().IsMainSceneAndNoInSwitching() ||
        !IsAllRepedUIClose()) {
        return;
    }
    // The repelling windows are known to be closed here, so a refusal comes from a check or from
    // the enter-game sequence.
    if (IsMainSceneUIVisible()) {
        prevVisible = true;
        SetVisible(true);
        if (BackgroundUI::Instance().IsVisible()) {
            BackgroundUI::Instance().SetActive(false);
        }
    } else if (std::exchange(prevVisible, false)) {
        // The exchange lets this run on the first refused tick after an allowed one; further
        // refused ticks leave the HUD alone.
        SetVisible(false);
    }
}

void MainSceneUIMgr::RegMainSceneUICheck(IMainSceneUICheck* check) {
    if (!mainUIOpenCheckList.Contains(check)) {
        mainUIOpenCheckList.push_back(check);
    }
}

void MainSceneUIMgr::UnRegMainSceneUICheck(IMainSceneUICheck* check) {
    mainUIOpenCheckList.Remove(check);
}

void MainSceneUIMgr::AddSceneRepelUI(Handle<BaseUI> window) {
    // A window released while closed comes back as another object; the handle of the old one goes.
    repelMainUIList.RemoveAll([](const Handle<BaseUI>& known) { return !known; });
    if (!repelMainUIList.Contains(window)) {
        repelMainUIList.push_back(window);
    }
}

bool MainSceneUIMgr::IsCanOpenUI() const {
    return !mainUIOpenCheckList.Any([](IMainSceneUICheck* check) { return !check->IsCanOpenMainSceneUI(); });
}

// A handle whose window has been released counts as closed.
bool MainSceneUIMgr::IsAllRepedUIClose() const {
    return !repelMainUIList.Any([](const Handle<BaseUI>& window) { return window && window->IsVisible(); });
}

bool MainSceneUIMgr::IsMainSceneUIVisible() const {
    return IsAllRepedUIClose() && IsCanOpenUI() && EnterGameOpenUIMgr::Instance().IsHandleFinished();
}

bool MainSceneUIMgr::MayShow() const {
    return StageMgr::Instance().IsMainSceneAndNoInSwitching() && IsMainSceneUIVisible();
}

void MainSceneUIMgr::SetVisible(bool visible) {
    if (!UIInitMgr::Instance().IsInitUIAllLoaded()) {
        return;
    }
    timeValue = 0;
    HudUtility::SetVisible(visible);
    InputMgr::Instance().SetJoystickVisible(visible);
    for (const Handle<BaseUI>& window : mainSceneUIList) {
        HudRules::Apply(*window, visible);
    }
}

void MainSceneUIMgr::UpdateMainSceneUI(Handle<BaseUI> closed) {
    // A HUD window that closes must not lead back into SetVisible, which may itself be what is
    // closing it. An empty handle passes this test, and callers use one to ask for a plain update.
    if (mainSceneUIList.Contains(closed) || !HudRules::HasScene()) {
        return;
    }
    if (!MayShow()) {
        SetVisible(false);
        return;
    }
    CoDelegator::DelaySecondsAction(kShowDelaySeconds, {this, [this] {
                                                            // Asked again because a window may have opened or a
                                                            // switch begun during the delay.
                                                            if (MayShow()) {
                                                                SetVisible(true);
                                                            }
                                                        }});
}

// Only the scene nodes are switched off. The windows still count as visible, which is how
// ResumeTempCloseOpenUI tells them from those closed in between.
void MainSceneUIMgr::TempCloseOpenUI() {
    tempCloseOpenWindowList = UIMgr::Instance().GetAllOpenUIList();
    SetLayoutsActive(tempCloseOpenWindowList, false);
}

void MainSceneUIMgr::ResumeTempCloseOpenUI() {
    // One that has closed meanwhile would come back with nothing to close it again.
    tempCloseOpenWindowList.RemoveAll(
        [](const Handle<BaseUI>& window) { return !window || !window->IsVisible(); });
    // The list is emptied before the nodes come back, so a second resume has nothing to act on.
    SetLayoutsActive(std::exchange(tempCloseOpenWindowList, {}), true);
}

Task MainSceneUIMgr::GatherWindows() {
    while (!UIInitMgr::Instance().IsInitUIAllLoaded()) {
        co_await NextFrame();
    }
    mainSceneUIList = HudRules::Windows();
}

void MainSceneUIMgr::OnResourceLoadFinishedAction() {
    CoDelegator::Coroutine(GatherWindows(), this);
}

// The flag only prompts an update. What holds the HUD back is the list filled by AddSceneRepelUI.
void MainSceneUIMgr::OnOpenUIAction(Handle<BaseUI> window) {
    if (window->Info()->isRepelSeceneUI) {
        UpdateMainSceneUI(nullptr);
    }
}

// Unlike opening, closing is not filtered by the flag, since the end of an ordinary window may
// also lift an objection.
void MainSceneUIMgr::OnCloseUIAction(Handle<BaseUI> window) {
    UpdateMainSceneUI(window);
}

void MainSceneUIMgr::OnStartSwitchGameStageAction(eGameStage target, eGameStage) {
    if (HidesHud(target)) {
        CoDelegator::DelayFrameAction({this, [this] { SetVisible(false); }});
    }
}

void MainSceneUIMgr::OnSwitchGameStageSuccessAction(eGameStage stage, eGameStage) {
    if (stage == eGameStage::eGS_Main) {
        // If allowed on arrival, the HUD shows after 0.2 s. The second look, 1 s after arrival,
        // picks up conditions that settled later and would show it at about 1.2 s.
        UpdateMainSceneUI(nullptr);
        CoDelegator::DelaySecondsAction(kSecondLookSeconds, {this, [this] { UpdateMainSceneUI(nullptr); }});
    }
}

}  // namespace wm
