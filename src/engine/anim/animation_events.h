#pragma once

#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/scene/component.h"

namespace wm {

/// Adds events to the states of a controller when it wakes, and keeps that controller for as long as it
/// lives, so that every animator that plays it raises them. `events` is a list of "State:Name@at" separated
/// by spaces, `at` being the share of the clip; an event that the state has already is not added twice.
class AnimationEvents : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    Ref<AnimatorController> controller;
    std::string events;
};

}  // namespace wm
