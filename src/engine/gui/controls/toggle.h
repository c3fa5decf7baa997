#pragma once

#include "engine/gui/controls/control.h"

namespace wm {

/// A check box, a switch or, in a group, a radio button.
/// Fields: value, group, groupRoot, allowNone, whenOn, whenOff.
class Toggle : public Control {
public:
    bool Value() const { return value; }

    /// Switching on first switches the rest of the group off. Only a change is reported.
    void SetValue(bool on, bool notify = true);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnAttach() override;

    Event<bool> onChange;

    /// Of the toggles below `groupRoot` that share a number other than 0, only one is on.
    int group = 0;

    /// The parent when empty.
    Handle<Node> groupRoot;

    /// Whether a tap may switch off the group's one toggle that is on.
    bool allowNone = false;

private:
    void HandleClick();
    void SwitchOthersOff(bool notify);
    void Show();

    bool value = false;
    List<Handle<Node>> whenOn;
    List<Handle<Node>> whenOff;
};

}  // namespace wm
