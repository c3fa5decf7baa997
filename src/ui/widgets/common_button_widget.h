#pragma once

#include <string>

#include "ui/framework/ui_view.h"

namespace wm {

/// The part of `CommonButtonWidget` that does not depend on its datum. The children "Label", "Sprite",
/// "Lock", "Lock/Label" and "Redpoint" may each be missing.
class CommonButtonBase : public UIView {
public:
    void SetEnabled(bool enabled);
    void SetVisable(bool visible) { parentGO->SetActive(visible); }
    void ShowRedpoint(bool shown) { ShowIfPresent("Redpoint", shown); }

    /// A caption or a title sprite; each hides the other.
    void SetName(std::string text);
    void SetSpriteName(std::string spriteName);

    /// Leaves the button enabled.
    void SetLock(bool locked, std::string notice);
    void SetSceneNodeName(std::string name) { parentGO->SetName(std::move(name)); }
    void SetParent(Handle<Node> parent);

    /// Called before the typed handler.
    Action<> OnClick;

protected:
    CommonButtonBase(Handle<Node> node, std::string caption, bool changeGray);

    virtual void ClickFunc() { OnClick(); }

private:
    void SetTextIfPresent(std::string_view path, std::string text);

    Handle<Button> button;
    bool changeGray;
};

/// A button that hands its datum to its click handler.
template <class T>
class CommonButtonWidget : public CommonButtonBase {
public:
    CommonButtonWidget(Handle<Node> node, std::string caption, Action<T> onClick, T datum,
                       bool changeGray = true)
        : CommonButtonBase(std::move(node), std::move(caption), changeGray),
          OnTClick(std::move(onClick)),
          templete(std::move(datum)) {}

    /// One whose datum is its own node.
    static Ref<CommonButtonWidget> Create(Handle<Node> node, std::string caption, Action<T> onClick,
                                          bool changeGray = true) {
        return MakeRef<CommonButtonWidget>(node, std::move(caption), std::move(onClick), node, changeGray);
    }

    void SetData(T datum) { templete = std::move(datum); }

private:
    void ClickFunc() override {
        CommonButtonBase::ClickFunc();
        OnTClick(templete);
    }

    Action<T> OnTClick;
    T templete;
};

}  // namespace wm
