#pragma once

#include "ui/framework/base_ui.h"
#include "ui/hud/icons/main_bottom_icon_container.h"
#include "ui/hud/icons/main_top_icon_container.h"
#include "world/game_stage.h"

namespace wm {

class MainItemButtonMgr;

/// The HUD's feature icons, and the button for whatever the player stands next to.
class MainIconUI : public TBaseUI<MainIconUI> {
public:
    void Init() override;
    void Release() override;

    // These load the layout if need be.
    Ref<MainTopIconContainer> GetTopIconContainer();
    Ref<MainBottomIconContainer> GetBottomIconContainer();
    Ref<MainItemButtonMgr> GetMainItemBtnMgr();
    Ref<MainTopIconItem> GetTopIconItem(eMainTopIconItemType kind);
    Ref<MainBottomIconItem> GetBottomIconItem(eMainBottomIconItemType kind);

    /// Works out again which icons are shown.
    void OnSystemFunctionUpdateAction();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void OnSwitchGameStageSuccessAction(eGameStage stage, eGameStage previous);

    Ref<MainTopIconContainer> mainTopIconContainer;
    Ref<MainBottomIconContainer> mainBottomIconContainer;
    Ref<MainItemButtonMgr> mainItemBtnMgr;
};

}  // namespace wm
