#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

class Label;
class Sprite;

/// Pages through every announced function that is still closed.
class FunctionNoticeDetailsUI : public TBaseUI<FunctionNoticeDetailsUI> {
public:
    /// The entry shown.
    int Index() const { return index; }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void Refresh();
    void ShowEntry(int entry);
    void OnLeftClicked();
    void OnRightClicked();

    Handle<Sprite> functionIconSprite;
    Handle<Label> functionConditionLabel;
    Handle<Node> leftButton;
    Handle<Node> rightButton;
    int index = 0;
    int total = 1;
};

}  // namespace wm
