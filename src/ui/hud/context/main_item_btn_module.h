#pragma once

#include "ui/framework/ui_view.h"

namespace wm {

class MainItemButtonMgr;

enum class eMainItemButtonType : int {
    eMIBT_HideAndShow,
    eMIBT_NpcTalk,
    eMIBT_PickItem,
    eMIBT_Berry,
    eMIBT_ScenePet,
    eMIBT_Fishing,
    eMIBT_FriendInteract,
};

/// One of the groups of buttons that take turns in the HUD's lower right corner.
class IMainItemBtnModule : public UIView {
public:
    IMainItemBtnModule(MainItemButtonMgr& owner, Handle<Node> node, eMainItemButtonType kind)
        : UIView(std::move(node)), mainItemBtnMgr(owner), kind(kind) {}

    eMainItemButtonType GetMainItemType() const { return kind; }
    bool IsVisible() const { return parentGO->ActiveSelf(); }

    /// Runs its hook on every call, also when nothing changes.
    void SetVisible(bool visible) {
        parentGO->SetActive(visible);
        if (visible) {
            onPreOpen();
        } else {
            onPreClose();
        }
    }

protected:
    virtual void onPreOpen() {}
    virtual void onPreClose() {}

    /// It owns the module.
    MainItemButtonMgr& mainItemBtnMgr;

private:
    eMainItemButtonType kind;
};

}  // namespace wm
