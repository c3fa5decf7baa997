/*
 * Maps each value to its toggle once, then hears all their changes through one handler.
 * `SetToggle` only switches a toggle on; marking the choice and telling the owner are left to that
 * toggle's change callback.
 */
#include "ui/widgets/lumo_toggle_group.h"

#include "core/debug_log.h"
#include "engine/gui/controls/toggle.h"
#include "engine/gui/sprite.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(LumoToggleValue);
WM_COMPONENT(LumoToggleGroup);

void LumoToggleValue::Describe(Fields& fields) {
    fields.Add("index", index);
}

void LumoToggleGroup::Init() {
    if (isInited) {
        return;
    }
    for (const Handle<Node>& child : node->Children()) {
        const Handle<Toggle> toggle = child->Get<Toggle>();
        if (!toggle) {
            continue;
        }
        const int value = child->Get<LumoToggleValue>()->index;
        if (!toggleDict.TryAdd(value, toggle)) {
            return;
        }
        toggle->onChange.Clear();
        toggle->onChange.Add(this, [this, value](bool) { OnToggleValueChange(value); });
    }
    // `isInited` is still false here. A callback that asks for the index during this call enters
    // `Init` again, which stops at the first value already in the map.
    SetToggle(1);
    isInited = true;
}

void LumoToggleGroup::SetToggle(int value) {
    if (const Handle<Toggle> toggle = toggleDict.Get(value)) {
        toggle->SetValue(true);
        return;
    }
    // An unknown value changes no toggle; the known ones are logged instead.
    for (const int known : toggleDict.Keys()) {
        DebugLog::Log(known);
    }
}

int LumoToggleGroup::GetToogleIndex() {
    Init();
    return toggleDict.Keys().Find([this](int value) { return toggleDict.At(value)->Value(); });
}

void LumoToggleGroup::OnToggleValueChange(int value) {
    // A toggle that goes off reports here as well. Only the one now on passes, so the owner is not
    // told of the value being left.
    if (!toggleDict.At(value)->Value()) {
        return;
    }
    for (const auto& [each, toggle] : toggleDict) {
        if (const Handle<Sprite> background = toggle->GetNode()->Get<Sprite>()) {
            background->SetEnabled(each != value);
        }
    }
    OnValueChangeAction(value);
}

}  // namespace wm
