#pragma once

#include "ui/hud/context/main_item_btn_module.h"
#include "ui/hud/folding_rows.h"

namespace wm {

class MainBottomIconContainer;

/// Folds the main menu, and stands in for its red points meanwhile.
class MainHideAndShowItemBtnModule : public IMainItemBtnModule {
public:
    MainHideAndShowItemBtnModule(MainItemButtonMgr& owner, Handle<Node> node,
                                 Ref<MainBottomIconContainer> menu);

    bool IsExpand() const { return rows.IsExpand(); }

private:
    void ShowFoldState();

    Ref<MainBottomIconContainer> menu;
    FoldingRows rows;
    Handle<Node> redPointSprite;
};

class MainNpcTalkItemBtnModule : public IMainItemBtnModule {
public:
    MainNpcTalkItemBtnModule(MainItemButtonMgr& owner, Handle<Node> node);
};

class MainPickItemBtnModule : public IMainItemBtnModule {
public:
    MainPickItemBtnModule(MainItemButtonMgr& owner, Handle<Node> node);
};

/// Talks to a scene pet, or fights it in the hunting scene.
class MainScenePetTalkItemBtnModule : public IMainItemBtnModule {
public:
    MainScenePetTalkItemBtnModule(MainItemButtonMgr& owner, Handle<Node> node);
};

}  // namespace wm
