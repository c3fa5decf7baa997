#pragma once

#include "ui/framework/ui_view.h"

namespace wm {

/// A part of a window that is shown and hidden by itself, with hooks that run only when that changes.
class UIPart : public UIView {
public:
    using UIView::UIView;

    void SetVisible(bool visible) {
        if (visible == parentGO->ActiveSelf()) {
            return;
        }
        parentGO->SetActive(visible);
        if (visible) {
            OnPreOpen();
        } else {
            OnPreClose();
        }
    }

    virtual void OnPreOpen() {}
    virtual void OnPreClose() {}
};

}  // namespace wm
