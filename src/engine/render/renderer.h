#pragma once

#include "engine/base/event.h"
#include "engine/render/image.h"

namespace wm {

class RenderTarget;

/// What the latest frame cost.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Times the scene's triangles went to the software driver before the frame's end.
    int handOvers = 0;
    int bufferUploads = 0;
    int textureUploads = 0;
    /// The most that textures held in the driver as this frame uploaded them; 0 when it uploaded none.
    std::size_t mostTextureBytes = 0;

    /// GUI batches whose vertices were put together again.
    int vertexRebuilds = 0;

    /// Pictures drawn clear, their pixels still on their way from a worker.
    int awaitedPictures = 0;
};

/// The order in which a frame is drawn. With no window, frames are prepared but not drawn.
namespace Renderer {

/// In the order they are drawn. Each begins on the screen, with the whole viewport and no scissor.
enum class Pass : int {
    Offscreen,  ///< Cameras that draw into textures.
    GuiBehind,  ///< GUI roots that lie behind the world.
    Scene,      ///< Cameras that draw on the screen, by depth.
    Gui,
};

/// Raised every frame, drawn or not, after all layout. No GL here.
Event<>& OnPrepare();

/// Raised only when a picture is needed, perhaps twice in a frame: draw here, and change nothing.
Event<>& On(Pass pass);

/// Directs drawing back to the screen (or to the capture that stands for it), with the whole viewport.
void BindScreen();

/// Draws the passes into the display's context.
void DrawFrame();

/// A picture of things as they stand, of the screen's size. Works without a window.
Image Capture();

/// The same into `into`, whose pixels' storage serves again when it is of the screen's size: such a picture
/// is megabytes, and memory of that size comes fresh from the system, a page fault every 4 kB.
void Capture(Image& into);

/// In a capture, which waits for every picture it shows.
bool IsCapturing();

/// In a capture, stretches `picture` over all of it, opaque; false when not capturing.
bool CoverCapture(RenderTarget& picture);

/// Set while preparing a frame, when the GUI covers the whole screen with an opaque picture: the cameras
/// that draw on the screen are then left out, since nothing of theirs would show.
void SetScreenCovered(bool covered);
bool IsScreenCovered();

FrameStats& Stats();

}  // namespace Renderer

}  // namespace wm
