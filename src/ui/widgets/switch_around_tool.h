#pragma once

#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/base/task.h"

namespace wm {

/// Something that a running highlight passes over, such as a segment of a prize wheel.
class ISwitchObject {
public:
    virtual ~ISwitchObject() = default;
    virtual void OnSwitchIn() = 0;
    virtual void OnSwitchOut() = 0;
};

/// One group of objects that are highlighted one after another. The last stays so until the next run.
struct ISwitchAround {
    List<Ref<ISwitchObject>> objectList;

    /// Given the group's position and its last object.
    Action<int, Ref<ISwitchObject>> onFinish;

    /// Seconds between two switches, asked anew for each, so that a wheel can slow down.
    Callback<float()> getInterval = [] { return 0.5F; };
    float finishHoldTime = 1;
    int isLastSwitchInIndex = -1;
};

namespace SwitchAroundTool {

Task SwitchAround(List<Ref<ISwitchAround>> groups, Action<> onEachStart, Action<> onFinish);
TaskHandle DoSwitchAround(List<Ref<ISwitchAround>> groups, Action<> onEachStart, Action<> onFinish);

}  // namespace SwitchAroundTool

}  // namespace wm
