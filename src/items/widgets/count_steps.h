#pragma once

#include "ui/framework/ui_view.h"

namespace wm {

/// The buttons that change a count by -10, -1, +1 and +10. The layout style `count_steps` fits it.
class CountSteps : public UIView {
public:
    CountSteps(Handle<Node> node, const Action<int>& onStep) : UIView(std::move(node)) {
        OnClick("MinusTenButton", [onStep] { onStep(-10); });
        OnClick("MinusOneButton", [onStep] { onStep(-1); });
        OnClick("AddOneButton", [onStep] { onStep(1); });
        OnClick("AddTenButton", [onStep] { onStep(10); });
    }

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
};

}  // namespace wm
