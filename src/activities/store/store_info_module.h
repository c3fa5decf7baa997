#pragma once

#include "ui/framework/ui_view.h"

namespace wm {

/// A page that a store hosts: it follows its managers only while shown.
class IStoreInfoUIModule : public UIView {
public:
    using UIView::UIView;
    virtual ~IStoreInfoUIModule() = default;

    void SetVisible(bool visible) {
        if (visible) {
            OnPreOpen();
        } else {
            OnPreClose();
        }
        parentGO->SetActive(visible);
    }

    virtual void Refresh() {}

protected:
    virtual void OnPreOpen() {}
    virtual void OnPreClose() {}
};

}  // namespace wm
