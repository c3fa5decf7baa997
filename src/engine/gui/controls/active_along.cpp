/*
 * Switches a list of other nodes on and off together with this component.
 */
#include "engine/gui/controls/active_along.h"

#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(ActiveAlong);

void ActiveAlong::Describe(Fields& fields) {
    fields.Add("nodes", nodes);
}

void ActiveAlong::OnEnable() {
    SetAllActive(true);
}

void ActiveAlong::OnDisable() {
    SetAllActive(false);
}

void ActiveAlong::SetAllActive(bool active) const {
    for (const Handle<Node>& one : nodes) {
        // An empty handle is skipped, and the rest still switch.
        if (one) {
            one->SetActive(active);
        }
    }
}

}  // namespace wm
