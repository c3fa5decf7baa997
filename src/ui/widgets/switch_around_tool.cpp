/*
 * Runs the groups strictly one after another as a coroutine: each moves its highlight through its
 * objects, reports its last one and holds before the next group starts. The final callback follows
 * the last group's hold.
 */
#include "ui/widgets/switch_around_tool.h"

#include "core/co_delegator.h"

namespace wm {
namespace {

Task RunGroup(Ref<ISwitchAround> group, int position, Action<> onStart) {
    // The loop works on its own copy, so a callback may change the group's list during the waits.
    const List<Ref<ISwitchObject>> objects = group->objectList;
    onStart();
    for (int index = 0; index < objects.Count(); ++index) {
        // At the starting -1 nothing is switched out. A later run finds the object left lit, say
        // 7, and puts it out before object 0 lights up.
        if (objects.HasIndex(group->isLastSwitchInIndex)) {
            objects[group->isLastSwitchInIndex]->OnSwitchOut();
        }
        objects[index]->OnSwitchIn();
        group->isLastSwitchInIndex = index;
        if (const float interval = group->getInterval(); interval > 0) {
            co_await Seconds(interval);
        }
    }
    // An empty group still reports, with null for its object.
    group->onFinish(position, objects.empty() ? nullptr : objects.back());
    if (group->finishHoldTime > 0) {
        co_await Seconds(group->finishHoldTime);
    }
}

}  // namespace

Task SwitchAroundTool::SwitchAround(List<Ref<ISwitchAround>> groups, Action<> onEachStart,
                                    Action<> onFinish) {
    for (int position = 0; position < groups.Count(); ++position) {
        co_await RunGroup(groups[position], position, onEachStart);
    }
    onFinish();
}

TaskHandle SwitchAroundTool::DoSwitchAround(List<Ref<ISwitchAround>> groups, Action<> onEachStart,
                                            Action<> onFinish) {
    return CoDelegator::Coroutine(
        SwitchAround(std::move(groups), std::move(onEachStart), std::move(onFinish)));
}

}  // namespace wm
