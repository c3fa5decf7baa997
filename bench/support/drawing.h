#pragma once

#include "engine/base/tracked.h"

namespace wm::bench {

/// While it lives, each frame is drawn at its end, as a screen would show it: a process with no window
/// otherwise only prepares its frames.
class DrawEveryFrame {
public:
    DrawEveryFrame();

private:
    Tracked lifetime;
};

}  // namespace wm::bench
