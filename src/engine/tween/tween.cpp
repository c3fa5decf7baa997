/*
 * Runs tweens as tasks that apply a value and then wait for the next frame. The node functions
 * take the starting state when called and hand `Value` a callback for shares from 0 to 1, with the
 * node as the task's owner.
 */
#include "engine/tween/tween.h"

#include "engine/base/clock.h"
#include "engine/scene/node.h"

namespace wm::Tween {
namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it.
Task Run(float from, float to, float seconds, Action<float> apply, Curve curve) {
    // With 0.25 seconds and frames of 0.1, this applies at 0, 0.4 and 0.8 of the time, and the
    // line after the loop gives the end. A duration of zero skips the loop, and so the division.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::DeltaTime()) {
        apply(glm::mix(from, to, curve.Evaluate(elapsed / seconds)));
        co_await NextFrame();
    }
    apply(to);
}

TaskHandle Between(Node& node, void (Node::*set)(Vec3), Vec3 from, Vec3 to, float seconds, Ease ease) {
    // Holding the node by reference relies on the task ending with its owner, which is this same
    // node.
    const auto apply = [&node, set, from, to](float share) { (node.*set)(glm::mix(from, to, share)); };
    return Value(&node, 0, 1, seconds, apply, ease);
}

}  // namespace

TaskHandle Move(Handle<Node> node, Vec3 to, float seconds, Ease ease) {
    return Between(*node, &Node::SetPosition, node->Position(), to, seconds, ease);
}

TaskHandle Scale(Handle<Node> node, Vec3 to, float seconds, Ease ease) {
    return Between(*node, &Node::SetLocalScale, node->LocalScale(), to, seconds, ease);
}

TaskHandle Rotate(Handle<Node> node, Vec3 toDegrees, float seconds, Ease ease) {
    const auto apply = [node, from = node->LocalRotation(), to = FromEuler(toDegrees)](float share) {
        node->SetLocalRotation(Slerp(from, to, share));
    };
    return Value(node.Get(), 0, 1, seconds, apply, ease);
}

TaskHandle RotateBy(Handle<Node> node, Vec3 degrees, float seconds, Ease ease) {
    const auto apply = [node, from = node->LocalRotation(), degrees](float share) {
        // Scales the angles before making the rotation, so turns beyond 180 degrees survive: 720
        // at half way is one full turn. Starting from `from` each time keeps rounding errors from
        // adding up.
        node->SetLocalRotation(from * FromEuler(degrees * share));
    };
    return Value(node.Get(), 0, 1, seconds, apply, ease);
}

TaskHandle Value(const Tracked* owner, float from, float to, float seconds, Action<float> apply, Ease ease) {
    return StartTask(Run(from, to, seconds, std::move(apply), ease), owner);
}

void Kill(Handle<Node> node) {
    if (node) {
        StopTasks(node.Get());
    }
}

}  // namespace wm::Tween
