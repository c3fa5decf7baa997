/*
 * Moves a node a share of the remaining way at each update, in unscaled time, until it is near
 * enough to snap to the target. `Aim` sets the goal and enables the component; arrival disables it
 * again.
 */
#include "engine/tween/spring.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

constexpr float kArrivalDistance = 0.5F;

}  // namespace

WM_COMPONENT(SpringPosition);

float SpringShare(float strength, float seconds) {
    // Steps compound exactly, so two short frames leave the same remainder as one long one.
    // Strength 8 over 0.5 seconds covers about 98%.
    return 1 - std::exp(-strength * seconds);
}

Handle<SpringPosition> SpringPosition::Begin(Handle<Node> moved, Vec3 target, float strength) {
    // A node's existing spring is reused, so a second call redirects the motion.
    const Handle<SpringPosition> spring = moved->GetOrAdd<SpringPosition>();
    spring->Aim(target, strength);
    return spring;
}

void SpringPosition::Aim(Vec3 newTarget, float newStrength) {
    target = newTarget;
    strength = newStrength;
    onFinished = nullptr;
    SetEnabled(true);
}

void SpringPosition::Describe(Fields& fields) {
    fields.Add("target", target);
    fields.Add("strength", strength);
}

void SpringPosition::OnAttach() {
    // Until it is aimed elsewhere, the spring rests where the node is.
    target = node->LocalPosition();
}

void SpringPosition::Update() {
    const Vec3 next = Lerp(node->LocalPosition(), target, SpringShare(strength, Time::UnscaledDeltaTime()));
    if (glm::distance(next, target) > kArrivalDistance) {
        MoveTo(next);
        return;
    }
    // Comes before `Arrive`, so that a handler which aims the spring again leaves it enabled.
    SetEnabled(false);
    MoveTo(target);
    Arrive();
}

void SpringPosition::MoveTo(Vec3 position) {
    node->SetLocalPosition(position);
}

void SpringPosition::Arrive() {
    onFinished();
}

}  // namespace wm
