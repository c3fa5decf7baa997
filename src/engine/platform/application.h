#pragma once

#include <string>

#include "engine/base/event.h"

namespace wm {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
};

/// The process: its window, its main loop and what the system tells it.
namespace Application {

/// Opens the window, calls `start`, runs frames until `Quit` and shuts down. Returns the exit code.
int Run(const WindowOptions& options, const Action<>& start);

/// Ends the main loop after this frame.
void Quit();
bool IsQuitting();

bool IsPaused();

/// True when the game goes to the background, false when it returns.
Event<bool>& OnPause();
Event<bool>& OnFocus();

/// Raised once, before the scenes are destroyed.
Event<>& OnQuit();

// For the window, and for tests.
void SetPaused(bool paused);
void SetFocused(bool focused);

/// Raises `OnQuit` and destroys every scene. Afterwards the application can be started again.
void Shutdown();

}  // namespace Application

}  // namespace wm
