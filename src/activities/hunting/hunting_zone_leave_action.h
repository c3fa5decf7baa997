#pragma once

#include "engine/base/task.h"
#include "world/movement/walk_checks.h"

namespace wm {

/// The farewell tips after the zone is left. While they show, the player stays put and no scene change goes
/// on.
class HuntingZoneLeaveAction : public Tracked, public ICheckCanWalk, public ICheckChangeScene {
public:
    HuntingZoneLeaveAction();
    ~HuntingZoneLeaveAction() override;

    bool IsCanWalk() override { return !IsShowingTip(); }
    bool IsCanChangeScene() override { return !IsShowingTip(); }
    bool IsShowingTip() const { return show.IsRunning(); }

    void ShowLeaveAction();

    /// A dropped connection ends the tips with the stay.
    void Cancel() const { show.Stop(); }

private:
    TaskHandle show;
};

}  // namespace wm
