/*
 * Registers the GUI controls with the script layer, one block for each class, pairing the name a
 * script uses with the C++ member it reaches. Methods are called on the object, while
 * subscribables expose the control's event members. The strings are what scripts look up, so
 * changing one breaks the scripts that use it, even if the C++ member stays the same.
 */
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/input_field.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/controls/toggle.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/script/script_class.h"

namespace wm {

WM_SCRIPT_CLASS(Widget) {
    type.Method("Size", &Widget::Size);
    type.Method("SetSize", &Widget::SetSize);
    type.Method("GetColor", &Widget::GetColor);
    type.Method("SetColor", &Widget::SetColor);
    type.Method("Alpha", &Widget::Alpha);
    type.Method("SetAlpha", &Widget::SetAlpha);
    type.Method("SetDepth", &Widget::SetDepth);
}

WM_SCRIPT_CLASS(Label) {
    type.Method("Text", &Label::Text);
    type.Method("SetText", &Label::SetText);
}

WM_SCRIPT_CLASS(Sprite) {
    type.Method("SpriteName", &Sprite::SpriteName);
    type.Method("SetSpriteName", &Sprite::SetSpriteName);
    type.Method("SetAtlas", &Sprite::SetAtlas);
}

WM_SCRIPT_CLASS(Button) {
    // The click handler is handed over through a method, unlike the events of the controls below,
    // which are members that scripts subscribe to.
    type.Method("SetOnClick", &Button::SetOnClick);
    type.Method("IsInteractable", &Button::IsInteractable);
    type.Method("SetInteractable", &Button::SetInteractable);
}

WM_SCRIPT_CLASS(Toggle) {
    type.Method("Value", &Toggle::Value);
    type.Method("SetValue", &Toggle::SetValue);
    type.Subscribable("onChange", &Toggle::onChange);
}

WM_SCRIPT_CLASS(InputField) {
    type.Method("Value", &InputField::Value);
    type.Method("SetValue", &InputField::SetValue);
    type.Subscribable("onChange", &InputField::onChange);
    // This control has two events, and a script that needs both must subscribe to each.
    type.Subscribable("onSubmit", &InputField::onSubmit);
}

WM_SCRIPT_CLASS(ProgressBar) {
    type.Method("Value", &ProgressBar::Value);
    type.Method("SetValue", &ProgressBar::SetValue);
    type.Subscribable("onChange", &ProgressBar::onChange);
}

}  // namespace wm
