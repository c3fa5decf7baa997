#pragma once

#include <cstdint>

#include "ui/framework/ui_view.h"

namespace wm {

class Label;

/// The friend value on one of three badges that grow warmer with it, under "IntimacyContainer".
class FriendValueBadge : public UIView {
public:
    explicit FriendValueBadge(Handle<Node> node);

    /// Hides all three, then shows the one the value reaches: none for 0, then from 1, 10 and 50 on.
    void Refresh(std::uint32_t value);

    /// The badge that shows a value, counted from 0; -1 for none.
    static int BadgeOf(std::uint32_t value);

private:
    Handle<Label> friendValue1Label;
    Handle<Label> friendValue2Label;
    Handle<Label> friendValue3Label;
};

}  // namespace wm
