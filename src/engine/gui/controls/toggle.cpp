/*
 * Keeps an on/off value, shows it by activating nodes and, in a group, turns the other toggles
 * off. Taps go through SetValue; changed fields only refresh the nodes, with no event and no group
 * check.
 */
#include "engine/gui/controls/toggle.h"

#include "engine/scene/fields.h"
#include "engine/scene/prefab_xml.h"

namespace wm {
namespace {

[[maybe_unused]] const bool kElementRegistered = RegisterElement("Toggle", {"Sprite", "Toggle"});

void SetAllActive(const List<Handle<Node>>& nodes, bool active) {
    for (const Handle<Node>& one : nodes) {
        if (one) {
            one->SetActive(active);
        }
    }
}

}  // namespace

WM_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    fields.Add("value", value);
    fields.Add("group", group);
    fields.Add("groupRoot", groupRoot);
    fields.Add("allowNone", allowNone);
    fields.Add("whenOn", whenOn);
    fields.Add("whenOff", whenOff);
}

void Toggle::OnFieldsChanged() {
    Show();
}

void Toggle::OnAttach() {
    Control::OnAttach();
    listener->onClick.Add(this, &Toggle::HandleClick);
}

void Toggle::SetValue(bool on, bool notify) {
    if (std::exchange(value, on) == on) {
        return;
    }
    Show();
    if (on && group != 0) {
        SwitchOthersOff(notify);
    }
    // A handler of another toggle going off may have changed this one meanwhile, leaving `on`
    // stale.
    if (notify && value == on) {
        onChange(on);
    }
}

void Toggle::HandleClick() {
    // In group 3 without allowNone, tapping the toggle that is on does nothing, yet
    // SetValue(false) still switches it off.
    if (Enabled() && (!value || group == 0 || allowNone)) {
        SetValue(!value);
    }
}

void Toggle::SwitchOthersOff(bool notify) {
    const Handle<Node> root = groupRoot ? groupRoot : node->Parent();
    if (!root) {
        return;
    }
    for (const Handle<Toggle>& other : root->GetAllInChildren<Toggle>()) {
        // Rereads `value` each round: once a handler switches this toggle off, the remaining ones
        // keep their state.
        if (value && other && other.Get() != this && other->group == group) {
            other->SetValue(false, notify);
        }
    }
}

void Toggle::Show() {
    SetAllActive(whenOn.empty() ? List<Handle<Node>>{node->Find("Checkmark")} : whenOn, value);
    SetAllActive(whenOff, !value);
}

}  // namespace wm
