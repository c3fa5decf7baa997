#pragma once

#include "engine/base/handle.h"

namespace wm {

class SweepGainApproachUI;

/// A sweep's hold on the sweep result window. The result itself is shown by the NPC fight facade, so neither
/// step does anything yet.
class ISweeper {
public:
    virtual ~ISweeper() = default;

    virtual void Init() {}
    virtual void Release() {}

protected:
    ISweeper() = default;
};

/// The sweeper of NPC fights, over the window that it was given.
class NPCSweeper : public ISweeper {
public:
    explicit NPCSweeper(Handle<SweepGainApproachUI> sweepUI);

    void Init() override {}
    void Release() override {}

    const Handle<SweepGainApproachUI>& GetSweepUI() const { return sweepUI; }

private:
    Handle<SweepGainApproachUI> sweepUI;
};

}  // namespace wm
