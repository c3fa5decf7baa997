#pragma once

#include "ui/framework/ui_view.h"

namespace wm {

enum class eGateRunningState : int { eGRS_Idle, eGRS_Busy, eGRS_Full, eGRS_Offline };

/// A game server's lamp: "StateSprite0" to "StateSprite3", by `eGateRunningState`.
class ServerStateWidget : public UIView {
public:
    using UIView::UIView;

    /// A number that is no state lights none.
    void Show(int state);
};

}  // namespace wm
