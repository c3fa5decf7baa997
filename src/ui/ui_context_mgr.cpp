/*
 * Keeps the opened windows in order and reacts to two events. When the top window closes, its
 * entry is dropped and the next one is reopened or shown; when a stage switch starts, the listed
 * windows are hidden and the stack is emptied.
 */
#include "ui/ui_context_mgr.h"

#include "ui/framework/ui_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_GAME_MODULE(UIContextMgr);

void UIContextMgr::Init() {
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &UIContextMgr::OnStarSwitchGameStageAction);
    UIMgr::Instance().OnCloseUIAction.Add(this, &UIContextMgr::OnCloseUIAction);
}

// The windows that it would bring back are the ending game's.
void UIContextMgr::Release() {
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
    UIMgr::Instance().OnCloseUIAction.RemoveAll(this);
    Clear();
}

void UIContextMgr::Push(Handle<BaseUI> baseUI, Action<> openUIAction) {
    if (!isConainBaseUI(baseUI)) {
        contexBaseUIList.push_back({std::move(baseUI), std::move(openUIAction)});
    }
}

void UIContextMgr::Pop(Handle<BaseUI> baseUI) {
    contexBaseUIList.RemoveAll([&](const UIContextInfo& entry) { return entry.baseUI == baseUI; });
}

bool UIContextMgr::isConainBaseUI(Handle<BaseUI> baseUI) const {
    return contexBaseUIList.Any([&](const UIContextInfo& entry) { return entry.baseUI == baseUI; });
}

void UIContextMgr::OnCloseUIAction(Handle<BaseUI> closed) {
    // Closing a window that is not on top brings nothing back.
    if (IsEmpty() || contexBaseUIList.back().baseUI != closed) {
        return;
    }
    contexBaseUIList.pop_back();
    if (IsEmpty()) {
        return;
    }
    // A copy, because the action may push or pop entries and so invalidate a reference into the
    // list.
    const UIContextInfo top = contexBaseUIList.back();
    if (top.openUIAction) {
        top.openUIAction();
    } else {
        top.baseUI->SetVisible(true);
    }
}

void UIContextMgr::OnStarSwitchGameStageAction(eGameStage, eGameStage) {
    for (const UIContextInfo entry : contexBaseUIList) {
        if (entry.baseUI->IsVisible()) {
            entry.baseUI->SetVisible(false);
        }
    }
    // With the stack empty, a window closed in the next stage cannot bring back one from this
    // stage.
    Clear();
}

}  // namespace wm
