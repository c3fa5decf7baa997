#pragma once

#include "engine/base/callback.h"
#include "engine/base/task.h"

namespace wm {

/// Runs tasks that outlive their caller, its window and its scene; they are stopped through their handles.
/// A task or action that uses an object which may die names it as the owner: `Coroutine(Roll(), this)`,
/// `DelayFrameAction({this, [this] { ... }})`.
class CoDelegator {
public:
    static TaskHandle Coroutine(Task task, const Tracked* owner = nullptr);

    /// Both run the action in the next frame.
    static void Coroutine(Action<> action);
    static void DelayFrameAction(Action<> action);

    /// Scaled seconds. An empty action starts nothing.
    static TaskHandle DelaySecondsAction(float seconds, Action<> action);
};

}  // namespace wm
