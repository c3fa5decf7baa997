#pragma once

#include "quests/functions/function_token_type.h"
#include "ui/framework/base_ui.h"

namespace wm {

class ShortcutBikeContainer;
class ShortcutHealContainer;
class Tweener;

/// A row that folds out from the HUD's left edge: riding, healing and getting about.
class ShortcutUI : public TBaseUI<ShortcutUI> {
protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnSystemFuncOpenAction(eFunctionTokenType function);
    void onHitShowClicked();

    Handle<Node> mainContainer;
    Ref<ShortcutBikeContainer> bikeContainer;
    Ref<ShortcutHealContainer> healContainer;
    Handle<Tweener> tweenPosition;
    Handle<Node> shortCutBgSprite;
    bool isExpand = false;
};

}  // namespace wm
