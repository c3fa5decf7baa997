// Draws every camera at its place in the frame.
#include <GLES3/gl3.h>

#include <algorithm>
#include <memory>

#include "engine/base/clock.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/shaders.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

// A picture that is about to be blurred needs no detail, so it is drawn this many times smaller.
constexpr float kBlurShrink = 4;
constexpr float kStreakShrink = 2;

constexpr float kSlowFrameSeconds = 1.0F / 20;
constexpr int kMostSlowFrames = 15;

// Slow frames in a row. At the limit it stays, and the scene's edges are no longer smoothed.
int slowFrames = 0;

void WatchPace() {
    if (slowFrames < kMostSlowFrames) {
        slowFrames = Time::UnscaledDeltaTime() > kSlowFrameSeconds ? slowFrames + 1 : 0;
    }
}

// A screen that is drawn in software has no samples of its own, since they triple the cost of a picture.
int SmoothingSamples(const Camera& camera) {
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    const bool smooths = !camera.targetTexture && samples <= 1 && slowFrames < kMostSlowFrames;
    return smooths ? RenderTarget::SamplesUpTo(QualitySettings::Current().antiAliasing, true) : 1;
}

float RenderScale(const Camera& camera) {
    return camera.targetTexture ? 1 : QualitySettings::Current().renderScale;
}

RenderTarget& Sized(std::unique_ptr<RenderTarget>& target, glm::ivec2 size, int samples = 1,
                    bool opaque = false) {
    if (!target || target->Size() != Vec2(size)) {
        target = std::make_unique<RenderTarget>(size.x, size.y, samples, opaque);
    }
    return *target;
}

template <class Effect>
const Effect* EnabledEffect(const Camera& camera) {
    const Effect* effect = camera.GetNode()->Get<Effect>().Get();
    return effect && effect->Enabled() ? effect : nullptr;
}

// A camera that draws into a texture starts on a blank one, or draws the sky over all of it.
void BindTarget(const Camera& camera) {
    if (camera.targetTexture) {
        camera.targetTexture->BeginDrawing(true);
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

bool Covers(const Camera& camera) {
    return camera.clear != CameraClear::Depth;
}

void Show(RenderTarget& picture, const Camera& camera) {
    if (!camera.targetTexture && Covers(camera) && Renderer::CoverCapture(picture)) {
        return;
    }
    BindTarget(camera);
    picture.Bind(0);
    Shaders::Copy().Use();
    Gl::Apply({.blend = camera.clear == CameraClear::Depth ? BlendMode::Premultiplied : BlendMode::Opaque});
    Painter::CoverViewport();
}

bool ScreenKeepsAlpha() {
    static const bool keeps = [] {
        GLint bits = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                              &bits);
        return bits > 0;
    }();
    return keeps;
}

// A picture that covers the screen resolves its samples straight onto it, which spares copying every pixel
// once more; for that it keeps colour as the screen does. Asked of the driver until it first refuses.
bool ResolvedOntoScreen(RenderTarget& picture, const Camera& camera) {
    static bool screenRefuses = false;
    if (screenRefuses || !Covers(camera) || picture.Size() != Screen::Size() || Renderer::IsCapturing()) {
        return false;
    }
    Renderer::BindScreen();
    screenRefuses = !picture.ResolveOnto(0);
    return !screenRefuses;
}

// Drawn apart, smaller or with more samples than the screen, and then stretched over it.
void PaintApart(const Camera& camera, float scale, int samples) {
    static std::unique_ptr<RenderTarget> picture;
    static std::pair<int, bool> pictureKind;
    const bool opaque = Covers(camera) && !ScreenKeepsAlpha();
    if (std::exchange(pictureKind, std::pair(samples, opaque)) != std::pair(samples, opaque)) {
        picture.reset();
    }
    const glm::ivec2 size(glm::ceil(camera.PixelSize() * scale));
    RenderTarget& sized = Sized(picture, size, samples, opaque);
    sized.SetColorOnDemand(true);
    sized.BeginDrawing(true);
    PaintView(camera, true);
    if (!ResolvedOntoScreen(*picture, camera)) {
        Show(*picture, camera);
    }
    if (samples > 1) {
        WatchPace();
    }
}

void PaintBlurred(const Camera& camera, const BlurOptimized* blur, const MotionBlurEffects* streaks) {
    static std::unique_ptr<RenderTarget> picture;
    static std::unique_ptr<RenderTarget> spare;
    const glm::ivec2 size(glm::ceil(camera.PixelSize() / (blur ? kBlurShrink : kStreakShrink)));
    Sized(picture, size).BeginDrawing();
    PaintView(camera, true);

    const float radius = blur ? blur->blurSize : 0;
    const float zoom = streaks ? streaks->intensity : 0;
    Smear(*picture, Sized(spare, size), {radius / camera.Aspect(), 0}, zoom);
    // A shorter streak the second time fills the gaps between the first one's samples.
    Smear(*spare, *picture, {0, radius}, zoom / 3);
    Show(*picture, camera);
}

void PaintCamera(const Camera& camera) {
    const auto* blur = EnabledEffect<BlurOptimized>(camera);
    const auto* streaks = EnabledEffect<MotionBlurEffects>(camera);
    BindTarget(camera);
    const float scale = RenderScale(camera);
    const int samples = SmoothingSamples(camera);
    if (blur || streaks) {
        PaintBlurred(camera, blur, streaks);
    } else if (scale < 1 || samples > 1) {
        PaintApart(camera, scale, samples);
    } else {
        PaintView(camera, static_cast<bool>(camera.targetTexture));
    }
}

bool IsUnseen(const Camera& camera) {
    return camera.shownBy && !camera.shownBy->ActiveInHierarchy();
}

void PaintCameras(bool intoTextures) {
    static std::vector<const Camera*> ordered;
    ordered.clear();
    if (!intoTextures && Renderer::IsScreenCovered()) {
        return;
    }
    for (const Handle<Camera>& camera : Camera::All()) {
        if (static_cast<bool>(camera->targetTexture) == intoTextures && !IsUnseen(*camera)) {
            ordered.insert(std::ranges::upper_bound(ordered, camera->depth, {}, &Camera::depth),
                           camera.Get());
        }
    }
    // A camera that fills the screen hides all those before it.
    const auto fills = [&](const Camera* camera) {
        return !intoTextures && camera->clear != CameraClear::Depth;
    };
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
