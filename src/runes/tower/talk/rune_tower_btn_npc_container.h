#pragma once

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Button;
class RuneTowerNpcTalkContent;

/// The row under a keeper's talk: after a beaten keeper that is not the layer's last, go on or give up.
class RuneTowerBtnNpcContainer : public UIView {
public:
    RuneTowerBtnNpcContainer(Handle<Node> node, Action<> finishedAction);

    /// Called whenever the shown talk may have ended; the typing flag is not used.
    void OnTalkContentFiniedCheck(bool isTypeFinished, const Ref<RuneTowerNpcTalkContent>& content);
    void ClearBtnHandler();
    bool IsVisible() const;

private:
    void OnContinue();
    void OnCancel();
    void OnFight();

    Handle<Button> cancelButton;
    Handle<Button> fightButton;
    Handle<Button> continueButton;
    Action<> finishedAction;
};

}  // namespace wm
