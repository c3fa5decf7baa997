/*
 * Cycles through positions on a timer that the owner drives. `curPoint` holds the position to show
 * next, not the one on view: a switch wraps it, marks its point, reports it, then advances it and
 * restarts the timer.
 */
#include "ui/widgets/ui_switcher_container.h"

#include "engine/base/clock.h"
#include "engine/base/format.h"

namespace wm {

bool UISwitcherPointWidget::IsSelected() const {
    const Handle<Node> mark = parentGO->Find("SelectedSprite");
    return mark && mark->ActiveSelf();
}

UISwitcherContainer::UISwitcherContainer(Handle<Node> node, int pointCount, float switchSeconds,
                                         Action<int> onSwitch)
    : UIView(std::move(node)),
      OnSwitchAction(std::move(onSwitch)),
      switchSeconds(switchSeconds),
      maxValue(pointCount) {
    for (int number = 1; number <= pointCount; ++number) {
        switerPointWidgetList.push_back(
            MakeRef<UISwitcherPointWidget>(BindNode(Format("Point{0}Widget", number))));
    }
    // Reports position 0 through the callback, so whatever that uses must exist before the
    // construction.
    Reset();
}

void UISwitcherContainer::Run() {
    if (Time::Now() - timeValue >= switchSeconds) {
        SwitchToNext();
    }
}

void UISwitcherContainer::Reset() {
    curPoint = 0;
    SwitchToNext();
}

void UISwitcherContainer::SwitchToNext() {
    // Wrapping happens before use, so a lowered maximum takes effect at the next switch.
    if (curPoint >= maxValue) {
        curPoint = 0;
    }
    const int pointCount = switerPointWidgetList.Count();
    for (int point = 0; point < pointCount; ++point) {
        // With 3 points and 5 positions, position 4 marks point 4 % 3 = 1.
        switerPointWidgetList[point]->SetSelected(point == curPoint % pointCount);
    }
    OnSwitchAction(curPoint);
    ++curPoint;
    timeValue = Time::Now();
}

int UISwitcherContainer::GetCurIndex() const {
    // This is a point and not a position, so with repeated points it can be lower than the value
    // last reported. No marked point gives 0.
    return std::max(switerPointWidgetList.FindIndex([](const auto& point) { return point->IsSelected(); }),
                    0);
}

}  // namespace wm
