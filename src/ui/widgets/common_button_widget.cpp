/*
 * Applies state to a button's node and its optional children, skipping those that are missing.
 * Clicks arrive at the virtual ClickFunc, where the typed class adds its datum.
 */
#include "ui/widgets/common_button_widget.h"

#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"

namespace wm {

CommonButtonBase::CommonButtonBase(Handle<Node> node, std::string caption, bool changeGray)
    : UIView(std::move(node)), button(Bind<Button>()), changeGray(changeGray) {
    button->SetEnabled(true);
    button->SetOnClick({this, &CommonButtonBase::ClickFunc});
    SetTextIfPresent("Label", std::move(caption));
}

void CommonButtonBase::SetEnabled(bool enabled) {
    // Looks for the sprite on the button's own node. Without changeGray the colour is left alone,
    // but the button is still switched below.
    if (const Handle<Sprite> face = changeGray ? parentGO->Get<Sprite>() : nullptr) {
        face->SetGrey(!enabled);
    }
    button->SetEnabled(enabled);
}

void CommonButtonBase::SetName(std::string text) {
    ShowIfPresent("Label", true);
    ShowIfPresent("Sprite", false);
    SetTextIfPresent("Label", std::move(text));
}

void CommonButtonBase::SetSpriteName(std::string spriteName) {
    // The caption is hidden even if there is no title sprite to replace it.
    ShowIfPresent("Label", false);
    ShowIfPresent("Sprite", true);
    if (const Handle<Sprite> title = parentGO->Get<Sprite>("Sprite")) {
        title->SetSpriteName(std::move(spriteName));
    }
}

void CommonButtonBase::SetLock(bool locked, std::string notice) {
    ShowIfPresent("Lock", locked);
    // The text lies below "Lock", so after unlocking it is hidden along with it.
    SetTextIfPresent("Lock/Label", std::move(notice));
}

void CommonButtonBase::SetParent(Handle<Node> parent) {
    parentGO->SetParent(std::move(parent));
    // Replaces whatever local scale the node had, under the old parent or the new.
    parentGO->SetLocalScale(Vec3(1));
}

void CommonButtonBase::SetTextIfPresent(std::string_view path, std::string text) {
    if (const Handle<Label> label = parentGO->Get<Label>(path)) {
        label->SetText(std::move(text));
    }
}

}  // namespace wm
