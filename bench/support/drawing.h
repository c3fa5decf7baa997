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

/// From now on, for the rest of the process, every frame is drawn and presented as the game draws it in play:
/// into an unseen window of the screen's size, with pictures unpacked on the workers. Call it before anything
/// has been drawn, since a process has one window and its pictures live in that window's context.
void DrawAsPlay();

}  // namespace wm::bench
