#pragma once

#include "engine/base/ordered_map.h"
#include "ui/hud/context/main_item_btn_module.h"

namespace wm {

class MainBottomIconContainer;
class MainHideAndShowItemBtnModule;
class SceneObject;

/// Shows the one group of buttons that suits what the player stands next to. With nothing near, that is the
/// main menu and the button that folds it.
class MainItemButtonMgr : public UIView {
public:
    MainItemButtonMgr(Handle<Node> node, Ref<MainBottomIconContainer> bottomIcons);

    /// Goes back to the main menu, whatever the kind.
    void ShowItemButton(eMainItemButtonType kind);
    bool IsShowMainItemButtonType(eMainItemButtonType kind) const;

    /// Whether the main menu is unfolded.
    bool IsExpand() const;
    const Ref<SceneObject>& GetNearObject() const { return nearObject; }

    void OnSystemFunctionUpdateAction();
    void OnEnterFishAreaAction();
    void OnExitFishAreaAction();

private:
    void Add(Ref<IMainItemBtnModule> module);
    void showItemButton(eMainItemButtonType kind);
    void onNearSceneObjectAction(Ref<SceneObject> object);
    void onLeaveSceneObjectAction(Ref<SceneObject> object);

    Ref<SceneObject> nearObject;
    OrderedMap<eMainItemButtonType, Ref<IMainItemBtnModule>> mainItemBtnModuleDict;
    Ref<MainBottomIconContainer> rightBottomIconContainer;
    Ref<MainHideAndShowItemBtnModule> hideAndShowModule;
};

}  // namespace wm
