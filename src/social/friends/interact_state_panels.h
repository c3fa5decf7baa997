#pragma once

#include "social/friends/interact_panel.h"

namespace wm {

class ProgressBar;

enum class eFriendInteractStateType : int {
    eFIST_NONE = 0,
    eFIST_Ready = 1,
    eFIST_GetBack = 2,
    eFIST_ReadyNow = 3,
};

/// Where one side stands: a button to get ready, one to take the pet back, or a mark that it is ready.
class InteractStateInfoContainer : public InteractPanel {
public:
    InteractStateInfoContainer(Handle<Node> node, Action<> onReady, Action<> onGetBack);

    /// No state hides the whole bar, which stays hidden until `SetVisable`.
    void Refresh(eFriendInteractStateType type);
    void SetVisable(bool visible);

private:
    Handle<Node> readyButton;
    Handle<Node> getBackButton;
    Handle<Node> readyNowWidget;
    Action<> onReadyButtonAction;
    Action<> onGetBackButtonAction;
};

/// How far the shared work has come; the finish button shows once it is complete.
class InteractProgressInfoContainer : public InteractPanel {
public:
    InteractProgressInfoContainer(Handle<Node> node, Action<> onFinish);

    void SetProgress(float value);

private:
    Handle<ProgressBar> progressBar;
    Handle<Node> finishButton;
    Action<> onFinishAction;
};

/// The shared egg; it can be taken only once it is marked ready.
class InteractEggInfoContainer : public InteractPanel {
public:
    InteractEggInfoContainer(Handle<Node> node, Action<> onEgg);

    void SetIsFinish(bool finished);

private:
    Handle<Node> getEggContainer;
    Action<> onEggButtonAction;
};

}  // namespace wm
