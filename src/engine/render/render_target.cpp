#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace wm {
namespace {

/// Puts the framebuffer and the scissor test back as they were, and lifts the latter meanwhile.
class DrawingPause {
public:
    DrawingPause() : scissored(glIsEnabled(GL_SCISSOR_TEST)) {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        glDisable(GL_SCISSOR_TEST);
    }

    ~DrawingPause() {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        if (scissored) {
            glEnable(GL_SCISSOR_TEST);
        }
    }

private:
    bool scissored;
    GLint framebuffer = 0;
};

}  // namespace

RenderTarget::RenderTarget(int width, int height, int samples) : samples(samples) {
    this->width = std::max(width, 1);
    this->height = std::max(height, 1);
    mipLevels = 0;
}

void RenderTarget::Allocate() {
    const DrawingPause pause;
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    samples = std::min(samples, mostSamples);
    const auto attach = [this](GlName& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
    };
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Get(), 0);
    if (samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer.Get());
        attach(sampledColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    Gl::ClearColor({0, 0, 0, 0});
    unresolved = samples > 1;
    const auto pixels = static_cast<std::size_t>(width) * height;
    constexpr std::size_t kColorAndDepthBytes = 8;
    NoteUploaded(pixels *
                 (Image::kChannels + (samples > 1 ? samples * kColorAndDepthBytes : sizeof(GLuint))));
}

void RenderTarget::ReleaseFromDriver() {
    color.Reset();
    framebuffer.Reset();
    depth.Reset();
    sampledColor.Reset();
    sampledFramebuffer.Reset();
    unresolved = false;
}

void RenderTarget::BeginDrawing() {
    if (!color.Exists()) {
        Bind(0);
    }
    MarkUsed();
    glBindFramebuffer(GL_FRAMEBUFFER, (samples > 1 ? sampledFramebuffer : framebuffer).Get());
    glViewport(0, 0, width, height);
    unresolved = samples > 1;
}

void RenderTarget::Resolve() {
    const DrawingPause pause;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Get());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::Bind(int unit, Alpha) {
    MarkUsed();
    if (BindName(unit, color)) {
        Allocate();
    }
    if (std::exchange(unresolved, false)) {
        Resolve();
    }
}

Image RenderTarget::ReadPixels() {
    Bind(0);
    const DrawingPause pause;
    Image result{width, height, std::vector<std::uint8_t>(std::size_t{Image::kChannels} * width * height)};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, result.pixels.data());
    result.FlipVertically();
    return result;
}

}  // namespace wm
