#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "engine/platform/display.h"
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

// What drawing a cover changes, put back as it was: it may be drawn in the midst of other drawing, with
// that drawing's program, picture and blending already set.
class StateKept {
public:
    StateKept() {
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        for (std::size_t index = 0; index < kSwitches.size(); ++index) {
            switches[index] = glIsEnabled(kSwitches[index]);
        }
        for (std::size_t index = 0; index < kModes.size(); ++index) {
            glGetIntegerv(kModes[index], &modes[index]);
        }
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    }

    StateKept(const StateKept&) = delete;
    StateKept& operator=(const StateKept&) = delete;

    ~StateKept() {
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glUseProgram(static_cast<GLuint>(program));
        glBindVertexArray(static_cast<GLuint>(vertexArray));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glActiveTexture(static_cast<GLenum>(unit));
        for (std::size_t index = 0; index < kSwitches.size(); ++index) {
            (switches[index] ? glEnable : glDisable)(kSwitches[index]);
        }
        const auto mode = [this](GLenum name) {
            return static_cast<GLenum>(modes[std::ranges::find(kModes, name) - kModes.begin()]);
        };
        glBlendFuncSeparate(mode(GL_BLEND_SRC_RGB), mode(GL_BLEND_DST_RGB), mode(GL_BLEND_SRC_ALPHA),
                            mode(GL_BLEND_DST_ALPHA));
        glCullFace(mode(GL_CULL_FACE_MODE));
        glFrontFace(mode(GL_FRONT_FACE));
        glDepthFunc(mode(GL_DEPTH_FUNC));
        glDepthMask(depthWrite);
    }

private:
    static constexpr std::array<GLenum, 3> kSwitches{GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST};
    static constexpr std::array<GLenum, 7> kModes{GL_BLEND_SRC_RGB,   GL_BLEND_DST_RGB,  GL_BLEND_SRC_ALPHA,
                                                  GL_BLEND_DST_ALPHA, GL_CULL_FACE_MODE, GL_FRONT_FACE,
                                                  GL_DEPTH_FUNC};

    DrawingPause pause;
    std::array<GLint, 4> viewport{};
    GLint program = 0;
    GLint vertexArray = 0;
    GLint arrayBuffer = 0;
    GLint unit = GL_TEXTURE0;
    GLint texture = 0;
    std::array<GLboolean, kSwitches.size()> switches{};
    std::array<GLint, kModes.size()> modes{};
    GLboolean depthWrite = GL_FALSE;
};

// The errors of earlier calls, so that the next call's own can be told.
void ForgetGlErrors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

// Into the viewport, from the picture bound on the first unit.
void CopyOverViewport() {
    Shaders::Copy().Use();
    Gl::Apply({});
    Painter::CoverViewport();
}

// A cover put off, and the picture it stretches; one at a time.
RenderTarget* coveredTarget = nullptr;
RenderTarget* coverPicture = nullptr;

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
    LeaveCover();
    if (samples > 1) {
        Shared().Forget(*this);
    }
}

RenderTarget::Samples& RenderTarget::Shared() const {
    return Samples::For(samples, format);
}

constexpr int kMostSampleCounts = 8;

// A driver rounds a count that it lacks up to the next it has: the software driver draws two samples as
// four, at twice the memory and time that two would take.
int RenderTarget::SamplesUpTo(int asked, bool opaque) {
    const GLenum format = opaque ? GL_RGB8 : GL_RGBA8;
    // Most first; no driver has more counts than this.
    std::array<GLint, kMostSampleCounts> counts{};
    glGetInternalformativ(GL_RENDERBUFFER, format, GL_SAMPLES, kMostSampleCounts, counts.data());
    const auto fits =
        std::ranges::find_if(counts, [asked](GLint count) { return count > 0 && count <= asked; });
    return fits == counts.end() ? 1 : *fits;
}

void RenderTarget::LimitSamples() {
    if (samples > 1) {
        samples = SamplesUpTo(samples, format == GL_RGB8);
    }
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
    LeaveCover();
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
    if (coveredTarget == this) {
        return TakeCover();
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
    // Its samples are what is resolved, so a cover put off goes into them first.
    Gl::DrawPutOff();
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
    CopyOverViewport();
}

// Four samples of a picture drawn one-to-one cost four times its pixels, and the resolve costs as much
// again, so a cover that nothing is drawn over skips both.
void RenderTarget::Cover(RenderTarget& picture) {
    Gl::DrawPutOff();
    BeginDrawing();
    if (samples <= 1) {
        return StretchOver(picture);
    }
    coveredTarget = this;
    coverPicture = &picture;
    Gl::PutOff(&RenderTarget::DrawPutOffCover);
}

void RenderTarget::StretchOver(RenderTarget& picture) {
    glViewport(0, 0, width, height);
    picture.Bind(0);
    CopyOverViewport();
}

// Into the samples, which hold the target's drawing until it is resolved or they change hands.
void RenderTarget::DrawPutOffCover() {
    RenderTarget* target = std::exchange(coveredTarget, nullptr);
    if (!target) {
        return;
    }
    const StateKept kept;
    glBindFramebuffer(GL_FRAMEBUFFER, target->Shared().Framebuffer());
    target->StretchOver(*std::exchange(coverPicture, nullptr));
}

// The cover is all there is to see: drawn opaque over the whole target, it hides what the samples hold.
void RenderTarget::TakeCover() {
    coveredTarget = nullptr;
    const StateKept kept;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    StretchOver(*std::exchange(coverPicture, nullptr));
    Shared().Forget(*this);
}

void RenderTarget::LeaveCover() {
    if (coverPicture == this && Display::HasContext()) {
        DrawPutOffCover();
    }
    if (coveredTarget == this || coverPicture == this) {
        coveredTarget = nullptr;
        coverPicture = nullptr;
    }
}

void RenderTarget::Bind(int unit, Alpha) {
    MarkUsed();
    if (BindName(unit, color)) {
        Allocate();
    }
    Resolve();
}

Image RenderTarget::ReadPixels() {
    Image result;
    ReadPixels(result);
    return result;
}

void RenderTarget::ReadPixels(Image& into) {
    Bind(0);
    const DrawingPause pause;
    into.width = width;
    into.height = height;
    into.pixels.resize(std::size_t{Image::kChannels} * width * height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, into.pixels.data());
    into.FlipVertically();
}

}  // namespace wm
