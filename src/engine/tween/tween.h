#pragma once

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/task.h"
#include "engine/tween/curve.h"

namespace wm {

class Node;

/// Tweens started from code, in scaled time, from the node's present state. Each is a task that ends with its
/// node: stop it through its handle, and `co_await` several in turn for a sequence.
namespace Tween {

/// To a world position.
TaskHandle Move(Handle<Node> node, Vec3 to, float seconds, Ease ease = Ease::Out);
TaskHandle Scale(Handle<Node> node, Vec3 to, float seconds, Ease ease = Ease::Out);

/// The shortest way to a local rotation.
TaskHandle Rotate(Handle<Node> node, Vec3 toDegrees, float seconds, Ease ease = Ease::Out);

/// About the node's own axes, by any amount.
TaskHandle RotateBy(Handle<Node> node, Vec3 degrees, float seconds, Ease ease = Ease::Out);

/// Calls `apply` once a frame for as long as `owner` lives, the last time with exactly `to`.
TaskHandle Value(const Tracked* owner, float from, float to, float seconds, Action<float> apply,
                 Ease ease = Ease::Linear);

/// Stops the node's tweens where they stand.
void Kill(Handle<Node> node);

}  // namespace Tween

}  // namespace wm
