/*
 * Drives three small panels of a shared activity: one side's ready state, a progress bar and an
 * egg. Each constructor returns early when its node is not bound and leaves its control handles
 * unset, so the public methods make the same check before they touch a control. Clicks go out
 * through the callbacks given at construction, and what is shown lives in the active flags of the
 * nodes, not in separate fields.
 */
#include "social/friends/interact_state_panels.h"

#include "engine/gui/controls/button.h"
#include "engine/gui/controls/progress_bar.h"

namespace wm {
namespace {

// A bar a hair short of full is finished. Compared as the bar's own float, so that 0.999 itself is not.
constexpr float kFinished = 0.999F;

}  // namespace

InteractStateInfoContainer::InteractStateInfoContainer(Handle<Node> node, Action<> onReady,
                                                       Action<> onGetBack)
    : InteractPanel(std::move(node)),
      onReadyButtonAction(std::move(onReady)),
      onGetBackButtonAction(std::move(onGetBack)) {
    if (!IsBound()) {
        return;
    }
    // The click handlers capture this, so the panel has to stay alive and at the same address for
    // as long as its buttons can be clicked.
    readyButton = OnClick("ReadyButton", [this] { onReadyButtonAction(); })->GetNode();
    getBackButton = OnClick("GetBackButton", [this] { onGetBackButtonAction(); })->GetNode();
    readyNowWidget = BindNode("ReadyNowWidget");
}

void InteractStateInfoContainer::SetVisable(bool visible) {
    if (IsBound()) {
        parentGO->SetActive(visible);
    }
}

void InteractStateInfoContainer::Refresh(eFriendInteractStateType type) {
    using enum eFriendInteractStateType;
    if (!IsBound()) {
        return;
    }
    // No state, or a value out of range, hides the whole bar.
    if (type != eFIST_Ready && type != eFIST_GetBack && type != eFIST_ReadyNow) {
        SetVisable(false);
        return;
    }
    // Exactly one of the three is active from here on: eFIST_GetBack, for instance, turns on the
    // get-back button and turns off the other two.
    readyButton->SetActive(type == eFIST_Ready);
    getBackButton->SetActive(type == eFIST_GetBack);
    readyNowWidget->SetActive(type == eFIST_ReadyNow);
}

InteractProgressInfoContainer::InteractProgressInfoContainer(Handle<Node> node, Action<> onFinish)
    : InteractPanel(std::move(node)), onFinishAction(std::move(onFinish)) {
    if (!IsBound()) {
        return;
    }
    progressBar = Bind<ProgressBar>("ProgressBar");
    finishButton = OnClick("FinishButton", [this] { onFinishAction(); })->GetNode();
}

void InteractProgressInfoContainer::SetProgress(float value) {
    if (!IsBound()) {
        return;
    }
    progressBar->SetValue(value);
    // Decided anew on each call, so 1.0 shows the button and a later 0.5 hides it again.
    finishButton->SetActive(value > kFinished);
}

InteractEggInfoContainer::InteractEggInfoContainer(Handle<Node> node, Action<> onEgg)
    : InteractPanel(std::move(node)), onEggButtonAction(std::move(onEgg)) {
    if (!IsBound()) {
        return;
    }
    getEggContainer = BindNode("GetEggContainer");
    getEggContainer->SetActive(false);
    OnClick("EggButton", [this] {
        // The container's active flag doubles as the record that the egg is ready, so a click
        // before SetIsFinish(true) does nothing.
        if (getEggContainer->ActiveSelf()) {
            onEggButtonAction();
        }
    });
}

void InteractEggInfoContainer::SetIsFinish(bool finished) {
    if (!IsBound()) {
        return;
    }
    getEggContainer->SetActive(finished);
}

}  // namespace wm
