/*
 * Queues rewards and sends them off as toasts, one at a time and more than 0.35 seconds apart.
 * ShowRewardItemList and Run both call flyRwdWidget, which takes at most one reward from the queue
 * if IsToastDue allows it. The widgets are pooled: toasts owns them, and flyWidgetList holds the
 * places of those free for reuse.
 */
#include "items/rewards/toasts/reward_fly_ui.h"

#include "engine/base/clock.h"
#include "items/rewards/reward_tool.h"
#include "items/rewards/toasts/reward_fly_widget.h"
#include "ui/trvx_ui_tool.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr double kSecondsBetweenToasts = 0.35;
constexpr double kSecondsUntilTopRow = 2.5;

}  // namespace

WM_WINDOW(RewardFlyUI);

std::string RewardFlyUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void RewardFlyUI::Init() {
    BaseUI::Init();
    rwdFlyEvtMgr.Init();
}

void RewardFlyUI::Release() {
    BaseUI::Release();
    rwdFlyEvtMgr.Release();
}

void RewardFlyUI::OnInitUICtrl() {
    toastTemplate = BindNode("FlyRwdWidget");
    toastTemplate->SetActive(false);
    // Cleared together, as flyWidgetList holds places in toasts.
    toasts.clear();
    flyWidgetList.clear();
}

void RewardFlyUI::Run() {
    BaseUI::Run();
    // After 2.5 seconds without a toast the next one starts from the first row again.
    if (Time::Now() - lastShowTime > kSecondsUntilTopRow) {
        index = 0;
    }
    flyRwdWidget();
}

void RewardFlyUI::ShowRewardItemList(const RewardList& rewards, bool immediatelyOpen) {
    if (rewards.empty()) {
        return;
    }
    // Every reward takes its toast and its row, whether its icon can draw it or not.
    rwdItemList.Append(rewards);
    SetVisible(true);
    // Holds for the whole queue, so the latest call also decides for rewards still waiting.
    isWaitingMainScene = !immediatelyOpen;
    flyRwdWidget();
}

void RewardFlyUI::ShowAtyRewardUI(eActivityType atyType, std::uint32_t atyRwdType, std::uint32_t atyRwdId,
                                  bool immediatelyOpen) {
    ShowAtyRewardUI(atyType, atyRwdType, List<std::uint32_t>{atyRwdId}, immediatelyOpen);
}

void RewardFlyUI::ShowAtyRewardUI(eActivityType atyType, std::uint32_t atyRwdType,
                                  const List<std::uint32_t>& atyRwdIds, bool immediatelyOpen) {
    ShowRewardItemList(RewardTool::OfActivity(atyType, atyRwdType, atyRwdIds), immediatelyOpen);
}

bool RewardFlyUI::IsToastDue() const {
    return !rwdItemList.empty() && Time::Now() - lastShowTime > kSecondsBetweenToasts &&
           (!isWaitingMainScene || StageMgr::Instance().IsMainSceneAndNoInSwitching());
}

void RewardFlyUI::flyRwdWidget() {
    if (!IsToastDue()) {
        return;
    }
    const Ref<RewardItem> reward = rwdItemList.RemoveAt(0);
    lastShowTime = Time::Now();
    if (!IsVisible()) {
        SetVisible(true);
    }
    const int toast = TakeToast();
    // The callback gives the place back for reuse. A place stays valid because toasts only grows
    // until the controls are set up again.
    toasts[toast]->ShowRwd(reward, index, {this, [this, toast] { flyWidgetList.push_back(toast); }});
    index = (index + 1) % RewardFlyWidget::kRowCount;
}

int RewardFlyUI::TakeToast() {
    if (!flyWidgetList.empty()) {
        // The place that has been free longest is used first; a new widget is cloned only when
        // none is free.
        return flyWidgetList.RemoveAt(0);
    }
    toasts.push_back(MakeRef<RewardFlyWidget>(toastTemplate->Clone(parentGO)));
    return toasts.Count() - 1;
}

}  // namespace wm
