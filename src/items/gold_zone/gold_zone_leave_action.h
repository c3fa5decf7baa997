#pragma once

#include "engine/base/task.h"
#include "engine/base/tracked.h"
#include "world/movement/walk_checks.h"

namespace wm {

/// Shows the texts for leaving a gold zone, and holds back walking and scene changes until they are read.
class GoldZoneLeaveAction : public Tracked, public ICheckChangeScene, public ICheckCanWalk {
public:
    GoldZoneLeaveAction();
    ~GoldZoneLeaveAction() override;

    bool IsCanChangeScene() override { return !isShowingTip; }
    bool IsCanWalk() override { return !isShowingTip; }

    /// The texts wait for the main stage, however long, and a dropped connection does not end them.
    void ShowLeaveAction();

private:
    Task ShowTipsInMainStage();

    bool isShowingTip = false;
};

}  // namespace wm
