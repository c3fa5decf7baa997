#pragma once

#include "ui/framework/ui_view.h"

namespace wm {

/// A "YesButton" and a "NoButton" inside another window. It never hides itself.
class YesNoButtonWidget : public UIView {
public:
    explicit YesNoButtonWidget(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void SetYesButtonClick(Action<> action) { onYesBtnClickedAction = std::move(action); }
    void SetNoButtonClick(Action<> action) { onNoBtnClickedAction = std::move(action); }

private:
    Action<> onYesBtnClickedAction;
    Action<> onNoBtnClickedAction;
};

}  // namespace wm
