#pragma once

namespace wm {

struct WindowOptions;

/// The system's window with its OpenGL ES 3 context. There is at most one in the life of a process.
namespace Display {

/// Throws when there is no display or no such context.
void Open(const WindowOptions& options);

/// Makes sure of a context, with no window to be seen if none is open. Needs no display.
void RequireContext();

void Close();
bool IsShown();
bool HasContext();

/// Whether the context's pixels are drawn by the processor, by Mesa's software rasteriser.
bool DrawsInSoftware();

/// Hands the system's events to `Input`, `Screen` and `Application`.
void PumpEvents();

/// Shows the frame drawn, once the driver has drawn all of it.
void Present();

}  // namespace Display

}  // namespace wm
