#include "bench/support/drawing.h"

#include <cstdlib>

#include "engine/base/error.h"
#include "engine/platform/application.h"
#include "engine/platform/display.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_loop.h"

namespace wm::bench {

void DrawAsPlay() {
    if (Display::IsShown()) {
        return;
    }
    if (Display::HasContext()) {
        throw Error("Something was drawn before the window opened");
    }
    // The display asks that a window nobody sees be asked for by name.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Display::Open({.title = "Wildmere", .width = Screen::Width(), .height = Screen::Height()});
    SceneLoop::On(SceneLoop::Phase::FrameEnded).Add(nullptr, [] { Display::Present(); });
}

}  // namespace wm::bench
