#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/platform/application.h"
#include "engine/platform/display.h"
#include "engine/platform/screen.h"
#include "engine/render/gl_state.h"
#include "engine/render/painter.h"
#include "engine/render/render_target.h"
#include "engine/render/shaders.h"
#include "engine/scene/scene_loop.h"

namespace wm::Renderer {
namespace {

constexpr std::array kPasses{Pass::Offscreen, Pass::GuiBehind, Pass::Scene, Pass::Gui};
constexpr int kCaptureSamples = 4;

Handle<RenderTarget> capture;
bool screenCovered = false;

void Prepare() {
    Stats() = {};
    Guard("Preparing the picture", OnPrepare());
}

// A screen is opaque, whatever was drawn into its alpha. A pixel at a time, as one word, rather than a byte
// at a time: the compiler then does many at once.
void MakeOpaque(Image& picture) {
    static_assert(Image::kChannels == sizeof(std::uint32_t));
    constexpr auto kAlpha =
        std::bit_cast<std::uint32_t>(std::array<std::uint8_t, Image::kChannels>{0, 0, 0, 255});
    std::uint8_t* const bytes = picture.pixels.data();
    for (std::size_t pixel = 0; pixel < picture.pixels.size(); pixel += Image::kChannels) {
        std::uint32_t word = 0;
        std::memcpy(&word, bytes + pixel, sizeof(word));
        word |= kAlpha;
        std::memcpy(bytes + pixel, &word, sizeof(word));
    }
}

// The software driver keeps what its latest scenes drew with, deleted since or not, until it begins as many
// new ones in their place, and the pictures of the latest drawing until the next. A game that draws only now
// and then, as between its captures, held every picture that it had let go of since the last: a drawing that
// reads no picture and empty scenes, into a pixel of their own, make the driver let go. On a busy machine it
// has more scenes under way than four, and four empty ones left part of it held.
constexpr int kScenesTheDriverKeeps = 16;
// The textures given back when the driver last let go.
std::uint64_t texturesForgotten = 0;

void LetTheDriverForgetThePicture() {
    // None of the picture's own: its figures stay as it drew them.
    const FrameStats drawn = Stats();
    static auto& framebuffer = *new GlName(GlName::Kind::Framebuffer);
    static auto& pixel = *new GlName(GlName::Kind::Renderbuffer);
    const bool isNew = !framebuffer.Exists();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    if (isNew) {
        glBindRenderbuffer(GL_RENDERBUFFER, pixel.Get());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1, 1);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixel.Get());
    }
    Gl::SetViewport({{}, Vec2(1, 1)});
    Gl::SetScissor(std::nullopt);
    static const GLint units = [] {
        GLint count = 0;
        glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &count);
        return count;
    }();
    for (GLint unit = 0; unit < units; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    Shaders::Copy().Use();
    Gl::Apply({});
    Painter::CoverViewport();
    for (int scene = 0; scene < kScenesTheDriverKeeps; ++scene) {
        Gl::ClearColor({0, 0, 0, 0});
        glFlush();
    }
    // Its threads let go of the scenes they finish: on a busy machine some were still under way when the
    // next picture asked for room, and what they held came back only later.
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Stats() = drawn;
    texturesForgotten = GlName::TexturesGivenBack();
}

// Frames that are not drawn still let pictures go, idle ones and a closed window's, and the driver kept the
// storage of those it had drawn with until its next drawing, which then began beside them all.
void LetTheDriverForgetWhatWasLetGo() {
    if (Display::HasContext() && GlName::TexturesGivenBack() != texturesForgotten) {
        LetTheDriverForgetThePicture();
    }
}

// The software driver starts each scene in the first of its scenes that is done, and lets go of what a scene
// drew with only when that scene is started again. On a busy machine a pass began while the one before was
// still drawn, in a later scene, and the empty scenes after a capture started the first ones again and again:
// a picture that the capture drew stayed held. A capture, which waits for its picture anyway, waits for each
// pass, so that all it draws is in the first scene, which the next scene starts again.
void WaitForThePassInACapture() {
    if (capture) {
        glFinish();
    }
}

void RunFrame() {
    Prepare();
    if (Display::IsShown() && !Application::IsPaused()) {
        DrawFrame();
        return;
    }
    LetTheDriverForgetWhatWasLetGo();
}

[[maybe_unused]] const bool kHooked = (SceneLoop::On(SceneLoop::Phase::Render).Add(nullptr, RunFrame), true);

}  // namespace

Event<>& OnPrepare() {
    static Event<> event;
    return event;
}

Event<>& On(Pass pass) {
    static std::array<Event<>, kPasses.size()> events;
    return events[static_cast<int>(pass)];
}

void BindScreen() {
    if (capture) {
        capture->BeginDrawing();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Gl::SetViewport({{}, Screen::Size()});
    }
    Gl::SetScissor(std::nullopt);
}

void DrawFrame() {
    BindScreen();
    Gl::ClearColor({0, 0, 0, 1});
    Gl::ClearDepth();
    for (const Pass pass : kPasses) {
        BindScreen();
        Guard("Drawing", On(pass));
        // A software driver keeps what it has binned until it is handed over, so a frame held the bins of
        // its scene and of its GUI at once.
        glFlush();
        WaitForThePassInACapture();
    }
}

// One target serves every capture: a target of the screen's size is tens of megabytes, and under software
// drawing the driver keeps what a freed one held for a while, so a target each time piled them up.
RenderTarget& CaptureTarget() {
    static auto& target = *new std::unique_ptr<RenderTarget>;
    if (!target || target->Size() != Screen::Size()) {
        target = std::make_unique<RenderTarget>(Screen::Width(), Screen::Height(), kCaptureSamples);
    }
    return *target;
}

bool IsCapturing() {
    return static_cast<bool>(capture);
}

bool CoverCapture(RenderTarget& picture) {
    if (capture) {
        BindScreen();
        capture->Cover(picture);
    }
    return static_cast<bool>(capture);
}

Image Capture() {
    Image picture;
    Capture(picture);
    return picture;
}

void Capture(Image& into) {
    Display::RequireContext();
    RenderTarget& target = CaptureTarget();
    // Made before the frame's figures start: they count the frame's own uploads. The frame clears it all.
    target.BeginDrawing(true);
    capture = &target;
    Prepare();
    LetTheDriverForgetWhatWasLetGo();
    DrawFrame();
    capture = nullptr;
    target.ReadPixels(into);
    LetTheDriverForgetThePicture();
    MakeOpaque(into);
}

void SetScreenCovered(bool covered) {
    screenCovered = covered;
}

bool IsScreenCovered() {
    return screenCovered;
}

FrameStats& Stats() {
    static FrameStats stats;
    return stats;
}

}  // namespace wm::Renderer
