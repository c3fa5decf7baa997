// Draws every camera at its place in the frame.
#include <algorithm>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/shaders.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

// A picture that is about to be blurred needs no detail, so it is drawn this many times smaller.
constexpr float kBlurShrink = 4;
constexpr float kStreakShrink = 2;

template <class Effect>
const Effect* EnabledEffect(const Camera& camera) {
    const Effect* effect = camera.GetNode()->Get<Effect>().Get();
    return effect && effect->Enabled() ? effect : nullptr;
}

void BindTarget(const Camera& camera) {
    if (camera.targetTexture) {
        camera.targetTexture->BeginDrawing();
    } else {
        Renderer::BindScreen();
    }
}

void PaintView(const Camera& camera, bool onBlankTarget) {
    static DrawList list;
    if (camera.clear == CameraClear::Color) {
        Gl::ClearColor(camera.backgroundColor);
    } else if (camera.clear == CameraClear::Depth && onBlankTarget) {
        Gl::ClearColor({0, 0, 0, 0});
    }
    Gl::ClearDepth();
    list.Collect(camera);
    Painter::Paint(list);
}

void Smear(RenderTarget& from, RenderTarget& to, Vec2 reach, float zoom) {
    to.BeginDrawing();
    from.Bind(0);
    Shader& shader = Shaders::Smear();
    shader.Use();
    shader.Set("reach", reach);
    shader.Set("zoom", zoom);
    Gl::Apply({});
    Painter::CoverViewport();
}

void PaintBlurred(const Camera& camera, const BlurOptimized* blur, const MotionBlurEffects* streaks) {
    static std::unique_ptr<RenderTarget> picture;
    static std::unique_ptr<RenderTarget> spare;
    const glm::ivec2 size(glm::ceil(camera.PixelSize() / (blur ? kBlurShrink : kStreakShrink)));
    if (!picture || picture->Size() != Vec2(size)) {
        picture = std::make_unique<RenderTarget>(size.x, size.y);
        spare = std::make_unique<RenderTarget>(size.x, size.y);
    }
    picture->BeginDrawing();
    PaintView(camera, true);

    const float radius = blur ? blur->blurSize : 0;
    const float zoom = streaks ? streaks->intensity : 0;
    Smear(*picture, *spare, {radius / camera.Aspect(), 0}, zoom);
    // A shorter streak the second time fills the gaps between the first one's samples.
    Smear(*spare, *picture, {0, radius}, zoom / 3);

    BindTarget(camera);
    picture->Bind(0);
    Shaders::Copy().Use();
    Gl::Apply({.blend = camera.clear == CameraClear::Depth ? BlendMode::Premultiplied : BlendMode::Opaque});
    Painter::CoverViewport();
}

void PaintCamera(const Camera& camera) {
    const auto* blur = EnabledEffect<BlurOptimized>(camera);
    const auto* streaks = EnabledEffect<MotionBlurEffects>(camera);
    if (blur || streaks) {
        PaintBlurred(camera, blur, streaks);
    } else {
        BindTarget(camera);
        PaintView(camera, static_cast<bool>(camera.targetTexture));
    }
}

void PaintCameras(bool intoTextures) {
    static std::vector<const Camera*> ordered;
    ordered.clear();
    for (const Handle<Camera>& camera : Camera::All()) {
        if (static_cast<bool>(camera->targetTexture) == intoTextures) {
            ordered.insert(std::ranges::upper_bound(ordered, camera->depth, {}, &Camera::depth), camera.Get());
        }
    }
    // A camera that fills the screen hides all those before it.
    const auto fills = [&](const Camera* camera) { return !intoTextures && camera->clear != CameraClear::Depth; };
    const auto last = std::find_if(ordered.rbegin(), ordered.rend(), fills);
    for (auto camera = last == ordered.rend() ? ordered.begin() : last.base() - 1; camera != ordered.end();
         ++camera) {
        PaintCamera(**camera);
    }
}

[[maybe_unused]] const bool kHooked = [] {
    Renderer::On(Renderer::Pass::Offscreen).Add(nullptr, [] { PaintCameras(true); });
    Renderer::On(Renderer::Pass::Scene).Add(nullptr, [] { PaintCameras(false); });
    return true;
}();

}  // namespace
}  // namespace wm
