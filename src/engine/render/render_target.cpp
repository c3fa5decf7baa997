#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/shaders.h"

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

// The errors of earlier calls, so that the next call's own can be told.
void ForgetGlErrors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

}  // namespace

// Samples are needed only while a target is drawn into, and a picture draws its targets one after another,
// so the targets of one sample count share them, as large as the largest, and each keeps its resolved
// colour. Like a texture, they leave the driver when they have not been drawn into for a while, but never to
// keep the budget: they are made again at the next picture, and under software drawing the driver holds a
// set given up for a while, so sets given up between pictures piled up beside the new ones. A set that a
// whole picture went without goes, though: no model view of its count is shown any more, as when the last
// one's window has closed, and it would hold the budget's room from the pictures of the window that opens
// next, or again.
class RenderTarget::Samples : public Texture {
public:
    Samples(int count, unsigned format) : count(count), format(format) { mipLevels = 0; }

    static Samples& For(int count, unsigned format) {
        [[maybe_unused]] static const bool kSweptEachPicture =
            (Renderer::On(Renderer::Pass::Offscreen).Add(nullptr, &Samples::LetGoOfUnclaimed), true);
        std::unique_ptr<Samples>& samples = All()[{count, format}];
        if (!samples) {
            samples = std::make_unique<Samples>(count, format);
        }
        return *samples;
    }

    /// Directs drawing into the samples for `target`, resolving the target that had them first.
    void Claim(RenderTarget& target, bool cleared) {
        MarkUsed();
        claimedIn = Picture();
        const bool fits = framebuffer.Exists() && target.width <= width && target.height <= height;
        if (owner != &target || !fits) {
            const DrawingPause pause;
            HandOver();
            if (!fits) {
                Allocate(std::max(width, target.width), std::max(height, target.height));
            }
            owner = &target;
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
            glViewport(0, 0, target.width, target.height);
            if (target.drawn && !cleared) {
                target.Restore();
            } else {
                Gl::ClearColor({0, 0, 0, 0});
            }
            Gl::ClearDepth();
        }
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    }

    bool IsHeldBy(const RenderTarget& target) const { return owner == &target; }

    /// What `target` drew here is no longer wanted.
    void Forget(const RenderTarget& target) {
        if (owner == &target) {
            owner = nullptr;
        }
    }

    unsigned Framebuffer() { return framebuffer.Get(); }

protected:
    bool LeavesOverBudget() const override { return false; }

    void ReleaseFromDriver() override {
        HandOver();
        framebuffer.Reset();
        color.Reset();
        depth.Reset();
        width = 0;
        height = 0;
        held = 0;
    }

private:
    using Sets = std::map<std::pair<int, unsigned>, std::unique_ptr<Samples>>;

    static Sets& All() {
        static auto& sets = *new Sets;
        return sets;
    }

    static std::uint64_t& Picture() {
        static std::uint64_t picture = 0;
        return picture;
    }

    // At the start of each picture, before its views draw: what the last one did not claim goes.
    static void LetGoOfUnclaimed() {
        const std::uint64_t picture = ++Picture();
        std::erase_if(All(), [picture](auto& entry) {
            Samples& samples = *entry.second;
            if (samples.claimedIn + 1 >= picture) {
                return false;
            }
            samples.ReleaseFromDriver();
            return true;
        });
    }

    void HandOver() {
        if (owner) {
            owner->Resolve();
            owner = nullptr;
        }
    }

    void Allocate(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
        const auto attach = [this](GlName& buffer, GLenum format, GLenum attachment) {
            buffer.Reset();
            glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
        };
        attach(color, format, GL_COLOR_ATTACHMENT0);
        attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
        constexpr std::size_t kColorAndDepthBytes = 8;
        const std::size_t bytes = std::size_t{kColorAndDepthBytes} * count * width * height;
        NoteUploaded(bytes - held);
        held = bytes;
    }

    int count;
    unsigned format;
    RenderTarget* owner = nullptr;
    std::size_t held = 0;
    std::uint64_t claimedIn = 0;
    GlName framebuffer{GlName::Kind::Framebuffer};
    GlName color{GlName::Kind::Renderbuffer};
    GlName depth{GlName::Kind::Renderbuffer};
};

RenderTarget::RenderTarget(int width, int height, int samples, bool opaque)
    : samples(samples), format(opaque ? GL_RGB8 : GL_RGBA8) {
    this->width = std::max(width, 1);
    this->height = std::max(height, 1);
    mipLevels = 0;
}

RenderTarget::~RenderTarget() {
    if (samples > 1) {
        Shared().Forget(*this);
    }
}

RenderTarget::Samples& RenderTarget::Shared() const {
    return Samples::For(samples, format);
}

void RenderTarget::LimitSamples() {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    samples = std::min(samples, mostSamples);
}

void RenderTarget::Allocate() {
    const DrawingPause pause;
    LimitSamples();
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Get(), 0);
    const bool ownDepth = samples <= 1 && depthBuffered;
    if (ownDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth.Get());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Get());
    }
    Gl::ClearColor({0, 0, 0, 0});
    drawn = false;
    const auto pixels = static_cast<std::size_t>(width) * height;
    NoteUploaded(pixels * (Image::kChannels + (ownDepth ? sizeof(GLuint) : 0)));
}

void RenderTarget::ReleaseFromDriver() {
    if (samples > 1) {
        Shared().Forget(*this);
    }
    color.Reset();
    framebuffer.Reset();
    depth.Reset();
    unresolved = false;
    drawn = false;
}

void RenderTarget::BeginDrawing(bool cleared) {
    if (!color.Exists() && colorOnDemand && samples > 1) {
        LimitSamples();
    } else if (!color.Exists()) {
        Bind(0);
    }
    MarkUsed();
    if (samples > 1) {
        Shared().Claim(*this, cleared);
        unresolved = true;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    }
    glViewport(0, 0, width, height);
    drawn = true;
}

void RenderTarget::Resolve() {
    if (!std::exchange(unresolved, false) || !Shared().IsHeldBy(*this)) {
        return;
    }
    const DrawingPause pause;
    if (!color.Exists()) {
        AllocateWhereBound();
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Shared().Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Get());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// In the midst of a picture: the texture bound on the active unit stays bound, and what was drawn stays
// drawn.
void RenderTarget::AllocateWhereBound() {
    GLint unit = GL_TEXTURE0;
    GLint bound = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    const bool wasDrawn = drawn;
    BindName(unit - GL_TEXTURE0, color);
    Allocate();
    drawn = wasDrawn;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

// Samples and colour of their own, so that no target's shared samples change hands. Sides that are not powers
// of two, as most pictures' are: the driver tells the two apart when it compiles.
void RenderTarget::WarmResolve() {
    constexpr int kSide = 3;
    const DrawingPause pause;
    GlName samples{GlName::Kind::Renderbuffer};
    GlName from{GlName::Kind::Framebuffer};
    glBindRenderbuffer(GL_RENDERBUFFER, samples.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSmoothSamples, GL_RGBA8, kSide, kSide);
    glBindFramebuffer(GL_FRAMEBUFFER, from.Get());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, samples.Get());
    GlName color{GlName::Kind::Texture};
    GlName into{GlName::Kind::Framebuffer};
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, color.Get());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSide, kSide);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    glBindFramebuffer(GL_FRAMEBUFFER, into.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Get(), 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into.Get());
    glBlitFramebuffer(0, 0, kSide, kSide, 0, 0, kSide, kSide, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

bool RenderTarget::ResolveOnto(unsigned into) {
    if (samples <= 1 || !Shared().IsHeldBy(*this)) {
        return false;
    }
    const DrawingPause pause;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Shared().Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
    ForgetGlErrors();
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (glGetError() != GL_NO_ERROR) {
        return false;
    }
    unresolved = false;
    drawn = false;
    return true;
}

// Into the shared samples, which are bound, with the viewport over this target.
void RenderTarget::Restore() {
    BindName(0, color);
    Shaders::Copy().Use();
    Gl::Apply({});
    Painter::CoverViewport();
}

void RenderTarget::Bind(int unit, Alpha) {
    MarkUsed();
    if (BindName(unit, color)) {
        Allocate();
    }
    Resolve();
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
