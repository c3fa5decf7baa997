/*
 * Queues the windows that want to open over the main scene and shows them one after another, the
 * most urgent first. OpenUI adds to the queue, Run starts a batch after a short gathering time,
 * and OnCloseUIAction removes the closed window and shows the next. A shown window stays in
 * readyOpenUIList until it closes, so being in that list does not mean that it is still waiting.
 * While a guide runs it decides instead, and it may park the reward window in secondBufferList for
 * later.
 */
#include "ui/hud/main_scene_open_ui_mgr.h"

#include "app/shows/game_show_mgr.h"
#include "engine/base/clock.h"
#include "engine/base/pending.h"
#include "login/login_mgr.h"
#include "quests/guide/guide_mgr.h"
#include "quests/guide/normal_guide_module.h"
#include "runes/tower/rune_tower_fight_mgr.h"
#include "ui/framework/ui_mgr.h"
#include "ui/hud/context/main_item_button_mgr.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "ui/hud/main_scene_ui_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

/// Windows that are queued together get this long to be put in order.
constexpr double kGatherSeconds = 0.1;

bool IsGuiding() {
    const Ref<NormalGuideModule> guide = GuideMgr::Instance().GetGuideModule<NormalGuideModule>();
    return guide && guide->IsGuiding();
}

std::string WindowAwaitedByGuide() {
    const Ref<NormalGuideModule> guide = GuideMgr::Instance().GetGuideModule<NormalGuideModule>();
    return guide ? guide->GetCurWaitingUIName() : std::string();
}

bool IsInRuneTowerFight() {
    return RuneTowerFightMgr::Instance().IsInFight();
}

bool IsClosing(const Handle<BaseUI>& window) {
    // Still animating though no longer visible: the window is on its way out but has not reported
    // its close.
    return window->IsUIAnimating() && !window->IsVisible();
}

bool IsInBattleStage() {
    return StageMgr::Instance().IsInGameStage(eGameStage::eGS_Fight);
}

void ShowMainIcons() {
    MainIconUI::Instance().SetVisible(true);
    MainIconUI::Instance().GetMainItemBtnMgr()->ShowItemButton(eMainItemButtonType::eMIBT_HideAndShow);
}

}  // namespace

WM_GAME_MODULE(MainSceneOpenUIMgr);

void MainSceneOpenUIMgr::Init() {
    MainSceneUIMgr::Instance().RegMainSceneUICheck(this);
    UIMgr::Instance().OnCloseUIAction.Add(this, &MainSceneOpenUIMgr::OnCloseUIAction);
    // Bound to the start of a switch, so the handler learns the target while the old stage may
    // still be the current one.
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(
        this, &MainSceneOpenUIMgr::OnSwitchGameStageSuccessAction);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &MainSceneOpenUIMgr::Forget);
}

void MainSceneOpenUIMgr::Release() {
    MainSceneUIMgr::Instance().UnRegMainSceneUICheck(this);
    UIMgr::Instance().OnCloseUIAction.RemoveAll(this);
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    Forget();
}

// What waits is the old role's, or the ending game's: shown later, it would greet the next one, and it would
// keep the HUD away until then.
void MainSceneOpenUIMgr::Forget() {
    readyOpenUIList.clear();
    reopenAfterCloseList.clear();
    secondBufferList.clear();
    addTimeValue.reset();
}

void MainSceneOpenUIMgr::OpenUI(Handle<BaseUI> window) {
    // The clock starts with the first window of an empty queue, and later ones join without
    // extending it. While a window is showing the queue is not empty, so newcomers wait for its
    // close instead.
    if (readyOpenUIList.empty()) {
        addTimeValue = Time::Now();
    }
    if (!readyOpenUIList.Contains(window)) {
        readyOpenUIList.push_back(window);
    } else if (IsClosing(window) && !reopenAfterCloseList.Contains(window)) {
        // A closing window is still in the queue and would be removed with its close event, losing
        // this request. It is noted here and queued again afterwards.
        reopenAfterCloseList.push_back(window);
    }
}

void MainSceneOpenUIMgr::Run() {
    // An empty addTimeValue means that the batch has been started and now moves on by close
    // events, so Run stays out of it.
    if (!readyOpenUIList.empty() && addTimeValue && !GameShowMgr::Instance().IsHaveShowModuleHandling() &&
        Time::Now() - *addTimeValue > kGatherSeconds) {
        openUI(StageMgr::Instance().GetCurrentGameStage());
    }
}

void MainSceneOpenUIMgr::openUI(eGameStage stage) {
    const bool isGuiding = IsGuiding();
    // OpenForGuide returns true when the guide has settled the matter, and false to let the usual
    // order go on.
    if (stage != eGameStage::eGS_Main || (isGuiding && OpenForGuide())) {
        return;
    }
    if (!readyOpenUIList.empty()) {
        ShowNow(MostUrgent());
    } else if (!isGuiding && IsInBattleStage() && !secondBufferList.empty()) {
        // The stage passed in is Main while the game is still in Fight, which is the case when a
        // switch back from battle starts. A parked window gets its turn then.
        ShowNow(secondBufferList.front());
    }
}

bool MainSceneOpenUIMgr::OpenForGuide() {
    if (const Handle<BaseUI> talk = FindQueued("NpcTalkUI")) {
        ShowNow(talk);
        return true;
    }
    if (const Handle<BaseUI> reward = FindQueued("RewardUI")) {
        if (!secondBufferList.Contains(reward)) {
            secondBufferList.push_back(reward);
        }
        // The reward leaves the queue without being shown. addTimeValue stays set, so Run goes on
        // with what is left.
        readyOpenUIList.Remove(reward);
        return true;
    }
    const std::string awaited = WindowAwaitedByGuide();
    if (Contains(awaited, "FightUI") || Contains(awaited, "LotteryUI")) {
        // When the guide waits for one of these, queued windows are shown in their usual order.
        return false;
    }
    const Handle<BaseUI> window = awaited.empty() ? nullptr : UIMgr::Instance().GetUI(awaited);
    if (readyOpenUIList.Contains(window)) {
        // Unlike ShowNow this leaves addTimeValue set, so Run comes back here and keeps following
        // the guide.
        window->SetVisible(true);
    } else if (awaited == "MainIconUI") {
        ShowMainIcons();
    }
    // Other queued windows are held back until the guide lets them through.
    return true;
}

Handle<BaseUI> MainSceneOpenUIMgr::FindQueued(const std::string& className) const {
    const Handle<BaseUI> window = UIMgr::Instance().GetNativeUI(className);
    return readyOpenUIList.Contains(window) ? window : nullptr;
}

// Of equals, the one that came first.
Handle<BaseUI> MainSceneOpenUIMgr::MostUrgent() const {
    // The queue must not be empty, as there is no maximum of nothing; callers check first.
    // Priorities 1, 3, 3 pick the second window.
    return std::ranges::max(readyOpenUIList.Items(), {},
                            [](const Handle<BaseUI>& window) { return window->GetOpenPrority(); });
}

void MainSceneOpenUIMgr::ShowNow(Handle<BaseUI> window) {
    // Ends the gathering, so that Run does not open another window over this one.
    addTimeValue.reset();
    window->SetVisible(true);
}

void MainSceneOpenUIMgr::OnCloseUIAction(Handle<BaseUI> closed) {
    // A parked window that closes is done with, whatever waits: left parked, it would come back after every
    // battle.
    secondBufferList.Remove(closed);
    // Taken off the list before the window is queued again, so one request brings it back once.
    const bool isAskedForAgain = reopenAfterCloseList.Remove(closed);
    if (!readyOpenUIList.empty()) {
        ShowNextAfter(closed);
    }
    // Comes after the closed window has left the queue; earlier, OpenUI would find it there and
    // not add it.
    if (isAskedForAgain) {
        OpenUI(closed);
    }
}

void MainSceneOpenUIMgr::ShowNextAfter(Handle<BaseUI> closed) {
    // The next in line follows only if the closed window was itself queued, so closing an
    // unrelated one does not advance the queue. Otherwise a parked window may come up, but not
    // during a battle.
    if (readyOpenUIList.Remove(closed) && !readyOpenUIList.empty()) {
        MostUrgent()->SetVisible(true);
    } else if (!secondBufferList.empty() && !IsInBattleStage()) {
        secondBufferList.front()->SetVisible(true);
    }
}

void MainSceneOpenUIMgr::OnSwitchGameStageSuccessAction(eGameStage target, eGameStage) {
    if (target != eGameStage::eGS_Main) {
        return;
    }
    if (!IsInRuneTowerFight()) {
        // Talk that belongs to the tower is dropped once its fight is over, so that it does not
        // appear in the main scene.
        readyOpenUIList.Remove(FindQueued("RuneTowerNpcTalkUI"));
    }
    // The target is passed on because the current stage may not have changed yet.
    openUI(target);
}

}  // namespace wm
