#include "engine/render/renderer_widget.h"

#include "engine/render/draw_list.h"
#include "engine/render/gl_state.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace wm {
namespace {

// The renderers of all windows share one depth buffer, so that the parts of a model hide each other.
bool depthIsStale = true;

[[maybe_unused]] const bool kHooked = [] {
    Renderer::On(Renderer::Pass::Scene).Add(nullptr, [] { depthIsStale = true; });
    Renderer::On(Renderer::Pass::Offscreen).Add(nullptr, [] { depthIsStale = true; });
    return true;
}();

}  // namespace

void RendererWidget::Draw(const GuiDrawContext& context) {
    static DrawList list;
    DrawView view;
    view.eyeToClip = context.viewProjection;
    view.alpha = context.alpha;
    list.Begin(view);
    if (const Handle<Renderable> renderer = node->Get<Renderable>(); renderer && renderer->Enabled()) {
        list.Add(*renderer);
    }
    list.Finish();
    if (list.Draws().empty()) {
        return;
    }
    if (std::exchange(depthIsStale, false)) {
        Gl::SetScissor(std::nullopt);
        Gl::ClearDepth();
        Gl::SetScissor(context.clipPixels);
    }
    Painter::Paint(list);
}

}  // namespace wm
