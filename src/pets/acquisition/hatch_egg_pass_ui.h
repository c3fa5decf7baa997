#pragma once

#include "engine/base/callback.h"
#include "ui/framework/base_ui.h"

namespace wm {

/// The button over a hatching show that skips the rest of it.
class HatchEggPassUI : public TBaseUI<HatchEggPassUI> {
public:
    void SetPassAction(Action<> action) { onPassAction = std::move(action); }

protected:
    void OnInitUICtrl() override;

private:
    Action<> onPassAction;
};

}  // namespace wm
