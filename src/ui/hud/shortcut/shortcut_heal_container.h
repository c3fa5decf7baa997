#pragma once

#include "core/time_mgr.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Label;

/// Heals the team: for nothing when the free heal is ready, and for diamonds until then.
class ShortcutHealContainer : public UIView, public ITimeModule {
public:
    explicit ShortcutHealContainer(Handle<Node> node);

    void OnPreOpen();
    void OnPreClose();
    void OnTimeEvent(eTimeEventType eTET) override;

private:
    void refresh();

    Handle<Node> healButton;
    Handle<Node> noHealButton;
    Handle<Label> leftTimeLabel;
};

}  // namespace wm
