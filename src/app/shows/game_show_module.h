#pragma once

#include "engine/base/tracked.h"

namespace wm {

/// One kind of full-screen show, with its own list of those that wait.
class IGameShowModule : public Tracked {
public:
    virtual void Init() = 0;
    virtual void Release() = 0;
    virtual void Run() = 0;

    /// Starts the first waiting show and sets `isHandling`. False when none waits.
    virtual bool CheckHandle() = 0;

    bool IsHandling() const { return isHandling; }

protected:
    bool isHandling = false;
};

}  // namespace wm
