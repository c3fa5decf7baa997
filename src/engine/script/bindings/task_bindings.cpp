/*
 * Lets scripts run functions as engine tasks. `StartTask` wraps the function in a Lua coroutine,
 * and `RunCoroutine` resumes it and awaits whatever it yields until it gives nil.
 */
#include "engine/script/lua_internal.h"
#include "engine/script/script.h"
#include "engine/script/script_class.h"

namespace wm {
namespace {

// The coroutine is taken by value, so the task's frame keeps it across suspensions.
Task RunCoroutine(ScriptValue coroutine) {
    const ScriptValue resume = Lua::Helper("Resume");
    for (ScriptValue awaited = resume(coroutine); !awaited.IsNil(); awaited = resume(coroutine)) {
        if (const Ref<Wait> wait = awaited.Find<Wait>()) {
            co_await Wait(*wait);
        } else if (const Ref<TaskHandle> task = awaited.Find<TaskHandle>()) {
            co_await *task;
        } else {
            // Any other value that is not nil waits for one frame.
            co_await NextFrame();
        }
    }
}

}  // namespace

WM_SCRIPT_CLASS(Wait) {
    type.Static("EndOfFrame", &EndOfFrame);
    type.Static("Seconds", &Seconds);
    type.Static("RealSeconds", &RealSeconds);
}

WM_SCRIPT_CLASS(TaskHandle) {
    type.Method("IsRunning", &TaskHandle::IsRunning);
    type.Method("Stop", &TaskHandle::Stop);
}

WM_SCRIPT_GLOBALS(Tasks) {
    Script::SetGlobal("StartTask", [](const ScriptValue& function, const ScriptValue& owner) {
        const Ref<Tracked> tracked = owner.As<Ref<Tracked>>();
        // An owner that is not nil but yields no `Tracked` stops the start, and the script gets an
        // empty handle. A nil owner starts a task that has none.
        const bool hasOwnerDied = !tracked && !owner.IsNil();
        if (hasOwnerDied) {
            return TaskHandle();
        }
        return StartTask(RunCoroutine(Lua::Helper("NewCoroutine")(function)), tracked.Get());
    });
}

}  // namespace wm
