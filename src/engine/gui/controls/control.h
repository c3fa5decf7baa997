#pragma once

#include "engine/gui/event_listener.h"

namespace wm {

/// A component that answers to touches on its node. Disabled, it ignores them but still takes them.
class Control : public Component {
public:
    Handle<EventListener> Listener() const { return listener; }

    /// Off, touches pass through to whatever lies behind.
    void SetTouchable(bool value) { listener->SetTouchable(value); }
    bool IsTouchable() const { return listener->IsTouchable(); }

    /// An override calls this first.
    void OnAttach() override { listener = EventListener::Of(node); }

protected:
    Handle<EventListener> listener;
};

}  // namespace wm
