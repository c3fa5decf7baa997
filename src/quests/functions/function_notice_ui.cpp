/*
 * Shows the next function to open on the HUD and folds its panel in and out. The notice manager's
 * event drives the content: a new row is stored, drawn and shown if the stage allows, and null
 * hides the window. The button starts the tween and flips isExpand, which the tween's end callback
 * reads to decide whether the panel appears.
 */
#include "quests/functions/function_notice_ui.h"

#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/tween/tweener.h"
#include "quests/functions/function_notice_details_ui.h"
#include "quests/functions/function_notice_mgr.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_WINDOW(FunctionNoticeUI);

// Subscribes here and not on opening, because the event itself can make the window visible.
void FunctionNoticeUI::Init() {
    BaseUI::Init();
    FunctionNoticeMgr::Instance().OnNextOpenFunctionAction.Add(this, &FunctionNoticeUI::Refresh);
}

void FunctionNoticeUI::Release() {
    FunctionNoticeMgr::Instance().OnNextOpenFunctionAction.RemoveAll(this);
    BaseUI::Release();
}

void FunctionNoticeUI::Show(bool shown) {
    if (CheckLoadResource()) {
        SetVisible(shown);
    }
}

void FunctionNoticeUI::OnInitUICtrl() {
    tweenPosition = Bind<Tweener>("Container/Container");
    tweenPosition->SetOnFinished({this, &FunctionNoticeUI::OnTweenFinished});
    functionNoticeUIWidget = BindNode("Container/Container/FuncContainer");
    functionNoticeUIWidget->SetActive(false);
    functionIconSprite = Bind<Sprite>("Container/Container/FuncContainer/FunctionIconSprite");
    functionConditionLabel = Bind<Label>("Container/Container/FuncContainer/FunctionConditionLabel");
    OnClick("Container/Container/FunctionNoticeButton", [this] { Toggle(); });
    OnClick("Container/Container/FuncContainer/DetailsButton", [this] { OnDetailsClicked(); });
}

void FunctionNoticeUI::Refresh(Ref<FunctionNoticeConfig> next) {
    // Stored before the layout check, so isHaveNextFunction answers for the new row even if the
    // layout fails to load.
    nextOpenFunction = std::move(next);
    if (!nextOpenFunction) {
        SetVisible(false);
        return;
    }
    if (!CheckLoadResource()) {
        return;
    }
    ShowFunction();
    // In a battle or while a scene loads the notice waits for the HUD to bring it back.
    if (!IsVisible() && StageMgr::Instance().IsMainSceneAndNoInSwitching()) {
        SetVisible(true);
    }
}

void FunctionNoticeUI::ShowFunction() {
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(functionIconSprite, nextOpenFunction->AtlasName,
                                                      nextOpenFunction->SpriteName);
    functionIconSprite->SetNaturalSize();
    functionConditionLabel->SetText(nextOpenFunction->UnlockShowWords);
}

void FunctionNoticeUI::Toggle() {
    // The direction comes from the old state, so this must precede the flip: while folded,
    // isExpand is false and Play gets true.
    tweenPosition->Play(!isExpand);
    isExpand = !isExpand;
    if (!isExpand) {
        functionNoticeUIWidget->SetActive(false);
    }
}

void FunctionNoticeUI::OnDetailsClicked() {
    Toggle();
    FunctionNoticeDetailsUI::Instance().SetVisible(true);
}

void FunctionNoticeUI::OnTweenFinished() {
    // A panel folded again before the tween ends stays hidden, since isExpand is false by then.
    if (isExpand) {
        functionNoticeUIWidget->SetActive(true);
    }
}

}  // namespace wm
