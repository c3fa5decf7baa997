#pragma once

#include "quests/functions/function_notice_config.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Label;
class Sprite;
class Tweener;

/// The HUD's word on the next function to open. It folds out into a panel that leads to the details.
class FunctionNoticeUI : public TBaseUI<FunctionNoticeUI> {
public:
    void Init() override;
    void Release() override;

    /// Loads the layout first if need be.
    void Show(bool shown);
    bool isHaveNextFunction() const { return nextOpenFunction != nullptr; }

protected:
    void OnInitUICtrl() override;

private:
    void Refresh(Ref<FunctionNoticeConfig> next);
    void ShowFunction();
    void Toggle();
    void OnDetailsClicked();
    void OnTweenFinished();

    Handle<Node> functionNoticeUIWidget;
    Handle<Tweener> tweenPosition;
    Handle<Sprite> functionIconSprite;
    Handle<Label> functionConditionLabel;
    Ref<FunctionNoticeConfig> nextOpenFunction;
    bool isExpand = false;
};

}  // namespace wm
