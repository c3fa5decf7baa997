#include "bench/support/drawing.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene_loop.h"

namespace wm::bench {

DrawEveryFrame::DrawEveryFrame() {
    SceneLoop::On(SceneLoop::Phase::FrameEnded).Add(&lifetime, [] { Renderer::Capture(); });
}

}  // namespace wm::bench
