#pragma once

#include "world/movement/walk_checks.h"

namespace wm {

/// The farewell tips after the zone is left. While they show, the player stays put and no scene change goes
/// on.
class HuntingZoneLeaveAction : public Tracked, public ICheckCanWalk, public ICheckChangeScene {
public:
    HuntingZoneLeaveAction();
    ~HuntingZoneLeaveAction() override;

    bool IsCanWalk() override { return !isShowingTip; }
    bool IsCanChangeScene() override { return !isShowingTip; }
    bool IsShowingTip() const { return isShowingTip; }

    /// Each call shows the tips once more, and the end of any of them lets the player go.
    void ShowLeaveAction();

private:
    bool isShowingTip = false;
};

}  // namespace wm
