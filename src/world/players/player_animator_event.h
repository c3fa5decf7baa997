#pragma once

#include <cstdint>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace wm {

/// Counts the footfalls and pedal strokes that its node's animator reports.
class PlayerAnimatorEvent : public Component {
public:
    void Start() override;

    Event<std::uint32_t> AddWalkStepNumberAction;

private:
    void OnAnimationEvent(const std::string& name);
};

}  // namespace wm
