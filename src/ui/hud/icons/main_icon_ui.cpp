/*
 * Builds the HUD's icon containers and item button from the layout, and has them work out their
 * icons again when function tokens update, the stage changes or the window opens. Init subscribes
 * to events that may come before the layout is loaded, so the getters load it on demand. Red
 * points are followed from OnPreOpen to OnPreClose, and a refresh at opening catches up on the
 * time between.
 */
#include "ui/hud/icons/main_icon_ui.h"

#include "activities/charge/charge_mgr.h"
#include "engine/render/camera.h"
#include "hotupdate/il_object_model.h"
#include "quests/functions/function_token_mgr.h"
#include "ui/hud/context/main_item_button_mgr.h"
#include "ui/redpoint_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_WINDOW(MainIconUI);

void MainIconUI::Init() {
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Add(this,
                                                                  &MainIconUI::OnSystemFunctionUpdateAction);
    ChargeMgr::Instance().OnChargeInfoAction.Add(
        this, [this] { mainTopIconContainer->OnSystemFunctionUpdateAction(); });
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this,
                                                            &MainIconUI::OnSwitchGameStageSuccessAction);
}

void MainIconUI::Release() {
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.RemoveAll(this);
    ChargeMgr::Instance().OnChargeInfoAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
    mainItemBtnMgr = nullptr;
    mainBottomIconContainer = nullptr;
    mainTopIconContainer = nullptr;
    BaseUI::Release();
}

void MainIconUI::OnInitUICtrl() {
    mainTopIconContainer = MakeRef<MainTopIconContainer>(BindNode("TopContainer"));
    mainBottomIconContainer = MakeRef<MainBottomIconContainer>(BindNode("RightBottomContainer"));
    // The bottom container must exist by now, as the item button manager is handed it.
    mainItemBtnMgr = MakeRef<MainItemButtonMgr>(BindNode("MainItemBtnContainer"), mainBottomIconContainer);
    if (const Ref<BaseUI> rewards = ILObjectModel::GetSingleInstance<BaseUI>("OnlineRewardsUI")) {
        rewards->Init();
    }
}

Ref<MainTopIconContainer> MainIconUI::GetTopIconContainer() {
    CheckLoadResource();
    return mainTopIconContainer;
}

Ref<MainBottomIconContainer> MainIconUI::GetBottomIconContainer() {
    CheckLoadResource();
    return mainBottomIconContainer;
}

Ref<MainItemButtonMgr> MainIconUI::GetMainItemBtnMgr() {
    CheckLoadResource();
    return mainItemBtnMgr;
}

Ref<MainTopIconItem> MainIconUI::GetTopIconItem(eMainTopIconItemType kind) {
    return GetTopIconContainer()->GetIconItem(kind);
}

Ref<MainBottomIconItem> MainIconUI::GetBottomIconItem(eMainBottomIconItemType kind) {
    return GetBottomIconContainer()->GetIconItem(kind);
}

void MainIconUI::OnSystemFunctionUpdateAction() {
    // The getter comes first because it loads the layout; the two containers are then used
    // directly.
    GetMainItemBtnMgr()->OnSystemFunctionUpdateAction();
    mainBottomIconContainer->OnSystemFunctionUpdateAction();
    mainTopIconContainer->OnSystemFunctionUpdateAction();
}

// Which stages were left and entered makes no difference: everything is worked out again.
void MainIconUI::OnSwitchGameStageSuccessAction(eGameStage, eGameStage) {
    OnSystemFunctionUpdateAction();
}

void MainIconUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    OnSystemFunctionUpdateAction();
    // The container is the subscriber here, not this window, so OnPreClose has to remove it by the
    // same pointer.
    RedpointMgr::Instance().OnChangeStateAction.Add(mainBottomIconContainer.Get(),
                                                    &MainBottomIconContainer::OnChangeStateAction);
    // Changes made while the window was closed raised no call here, so the state is read as a
    // whole.
    mainBottomIconContainer->Refresh();
}

void MainIconUI::OnAfterOpen() {
    BaseUI::OnAfterOpen();
    const Handle<Camera> camera = Camera::Main();
    // Without a main camera, or without a blur on its node, there is nothing to turn off.
    if (const Handle<BlurOptimized> blur = camera ? camera->GetNode()->Get<BlurOptimized>() : nullptr) {
        blur->SetEnabled(false);
    }
}

void MainIconUI::OnPreClose() {
    RedpointMgr::Instance().OnChangeStateAction.RemoveAll(mainBottomIconContainer.Get());
}

}  // namespace wm
