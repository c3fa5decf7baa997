#pragma once

#include "ui/framework/ui_view.h"

namespace wm {

/// The choice between the boy and the girl.
class SelectRoleSexUIModule : public UIView {
public:
    explicit SelectRoleSexUIModule(Handle<Node> node);

    void SetVisible(bool visible);
    bool IsVisible() const { return parentGO->ActiveSelf(); }

private:
    void RefreshMarks();

    Handle<Node> leftSelectedSprite;
    Handle<Node> rightSelectedSprite;
};

}  // namespace wm
