/*
 * Picks which button module is on show, following events about nearby objects and fishing areas.
 * The constructor files each module under its own type and subscribes to WalkMgr and FishMgr; the
 * handlers choose a kind and pass it to showItemButton, which opens that module and closes the
 * rest. nearObject is the state shared with the modules: click handlers read it through
 * GetNearObject at the moment of the tap.
 */
#include "ui/hud/context/main_item_button_mgr.h"

#include "ui/hud/context/main_berry_item_btn_module.h"
#include "ui/hud/context/main_fishing_btn_module.h"
#include "ui/hud/context/single_button_modules.h"
#include "ui/hud/icons/main_bottom_icon_container.h"
#include "world/field/fishing/fish_mgr.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/scene_object.h"

namespace wm {

using enum eMainItemButtonType;

MainItemButtonMgr::MainItemButtonMgr(Handle<Node> node, Ref<MainBottomIconContainer> bottomIcons)
    : UIView(std::move(node)), rightBottomIconContainer(std::move(bottomIcons)) {
    // Kept in a member of its own besides the dictionary, because IsExpand needs the concrete
    // type.
    hideAndShowModule =
        MakeRef<MainHideAndShowItemBtnModule>(*this, BindNode("HideShowButton"), rightBottomIconContainer);
    Add(hideAndShowModule);
    Add(MakeRef<MainNpcTalkItemBtnModule>(*this, BindNode("NpcTalkButton")));
    Add(MakeRef<MainPickItemBtnModule>(*this, BindNode("PickItemButton")));
    Add(MakeRef<MainFishingBtnModule>(*this, BindNode("FishContainer")));
    Add(MakeRef<MainBerryItemBtnModule>(*this, BindNode("BerryContainer")));
    Add(MakeRef<MainScenePetTalkItemBtnModule>(*this, BindNode("ScenePetTalkButton")));
    WalkMgr::Instance().OnNearSceneObjectAction.Add(this, &MainItemButtonMgr::onNearSceneObjectAction);
    WalkMgr::Instance().OnLeaveSceneObjectAction.Add(this, &MainItemButtonMgr::onLeaveSceneObjectAction);
    FishMgr::Instance().OnEnterFishAreaAction.Add(this, &MainItemButtonMgr::OnEnterFishAreaAction);
    FishMgr::Instance().OnExitFishAreaAction.Add(this, &MainItemButtonMgr::OnExitFishAreaAction);
    // Comes last, since it reaches just the modules that are already in the dictionary.
    showItemButton(eMIBT_HideAndShow);
}

void MainItemButtonMgr::Add(Ref<IMainItemBtnModule> module) {
    mainItemBtnModuleDict.Set(module->GetMainItemType(), module);
}

// Calls SetVisible on every module, so closing hooks run also for those already hidden. A kind
// with no module, such as eMIBT_FriendInteract, would hide them all.
void MainItemButtonMgr::showItemButton(eMainItemButtonType kind) {
    for (const auto& [moduleKind, module] : mainItemBtnModuleDict) {
        module->SetVisible(moduleKind == kind);
    }
    rightBottomIconContainer->SetVisible(kind == eMIBT_HideAndShow);
}

void MainItemButtonMgr::ShowItemButton(eMainItemButtonType) {
    showItemButton(eMIBT_HideAndShow);
}

bool MainItemButtonMgr::IsShowMainItemButtonType(eMainItemButtonType kind) const {
    const Ref<IMainItemBtnModule> module = mainItemBtnModuleDict.Get(kind);
    return module && module->IsVisible();
}

bool MainItemButtonMgr::IsExpand() const {
    return hideAndShowModule->IsExpand();
}

// Leaves things alone while some module is visible, and falls back to the fold button when none
// is.
void MainItemButtonMgr::OnSystemFunctionUpdateAction() {
    for (const auto& [kind, module] : mainItemBtnModuleDict) {
        if (module->IsVisible()) {
            return;
        }
    }
    hideAndShowModule->SetVisible(true);
}

void MainItemButtonMgr::onNearSceneObjectAction(Ref<SceneObject> object) {
    // Objects passed during an automatic walk change neither the buttons nor nearObject.
    if (AutoWalkMgr::Instance().IsAutoWalk()) {
        return;
    }
    nearObject = std::move(object);
    switch (nearObject->GetObjectType()) {
        case eSceneNodeType::eGOT_Npc:
            return showItemButton(eMIBT_NpcTalk);
        case eSceneNodeType::eGOT_ScenePet:
            return showItemButton(eMIBT_ScenePet);
        case eSceneNodeType::eGOT_DropItem:
            return showItemButton(eMIBT_PickItem);
        case eSceneNodeType::eGOT_BerrySoftSoil:
            return showItemButton(eMIBT_Berry);
        // Other kinds are still remembered in nearObject, but the buttons stay as they are.
        default:
            return;
    }
}

void MainItemButtonMgr::onLeaveSceneObjectAction(Ref<SceneObject> object) {
    // If B comes near before A is reported as left, the late event for A no longer matches and B's
    // button stays.
    if (object == nearObject) {
        nearObject = nullptr;
        showItemButton(eMIBT_HideAndShow);
    }
}

void MainItemButtonMgr::OnEnterFishAreaAction() {
    // Forgets the object, so that a later leave event for it does not replace the fishing button
    // with the main menu.
    nearObject = nullptr;
    showItemButton(eMIBT_Fishing);
}

void MainItemButtonMgr::OnExitFishAreaAction() {
    showItemButton(eMIBT_HideAndShow);
}

}  // namespace wm
