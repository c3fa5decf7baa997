#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace wm {

/// Tells a list's row that its node runs again: a row beyond its view's reach is dormant and shows nothing,
/// so it may leave its look until it wakes.
class RowWake : public Component {
public:
    void OnEnable() override;

    Action<> onWake;
};

}  // namespace wm
