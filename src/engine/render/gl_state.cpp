/*
 * Turns drawing state, pixel rectangles and object lifetimes into GL calls. Apply sets blending,
 * culling and depth anew, so that a draw does not inherit them from the one before. A single slot
 * holds drawing that was put off: both clears run it before they touch any state, and running it
 * empties the slot. GlName makes its GL object at the first Get and deletes it in Reset, and
 * neither makes nor deletes anything without a context.
 */
#include "engine/render/gl_state.h"

#include <GLES3/gl3.h>

#include "engine/base/checked.h"
#include "engine/platform/display.h"

namespace wm {
namespace {

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void SetBlend(BlendMode mode) {
    Switch(GL_BLEND, mode != BlendMode::Opaque);
    switch (mode) {
        case BlendMode::Opaque:
            return;
        case BlendMode::Alpha:
            // The colour is scaled by the source's alpha but the alpha is not: half-transparent
            // white over an empty target gives colour 0.5 and alpha 0.5, which is premultiplied.
            // The same factors for both would leave alpha 0.25.
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Premultiplied:
            return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Additive:
            // The target keeps its own alpha, so added light does not make it more opaque.
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        case BlendMode::Multiply:
            return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    }
}

// Rounds the edges rather than the size, so that neighbouring rectangles meet.
glm::ivec4 WholePixels(const Rect& pixels) {
    // Edges at 10.4 and 20.6 become 10 and 21, and a neighbour that starts at 20.6 starts at 21
    // too.
    const glm::ivec2 low(RoundToInt(pixels.min.x), RoundToInt(pixels.min.y));
    const glm::ivec2 high(RoundToInt(pixels.max.x), RoundToInt(pixels.max.y));
    // An inside-out rectangle becomes empty, since GL refuses a negative width or height.
    return {low, glm::max(high - low, 0)};
}

void (*putOff)() = nullptr;

}  // namespace

void Gl::Apply(const DrawState& state) {
    SetBlend(state.blend);
    Switch(GL_CULL_FACE, state.cull != CullMode::Off);
    glFrontFace(GL_CW);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // With the test switched off, GL would not write depth either.
    Switch(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);
}

void Gl::SetViewport(const Rect& pixels) {
    const glm::ivec4 box = WholePixels(pixels);
    glViewport(box.x, box.y, box.z, box.w);
}

void Gl::SetScissor(const std::optional<Rect>& pixels) {
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (pixels) {
        const glm::ivec4 box = WholePixels(*pixels);
        glScissor(box.x, box.y, box.z, box.w);
    }
}

void Gl::ClearColor(Color color) {
    DrawPutOff();
    // Clearing ignores blending, so the colour is premultiplied here: (1, 0, 0, 0.5) clears to
    // (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gl::ClearDepth() {
    DrawPutOff();
    // glClear obeys the depth mask, and would leave the depth as it was with the mask off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Gl::PutOff(void (*drawing)()) {
    putOff = drawing;
}

void Gl::DrawPutOff() {
    if (putOff) {
        // The slot is emptied before the call, so drawing that itself clears does not start itself
        // again.
        std::exchange(putOff, nullptr)();
    }
}

unsigned GlName::Get() {
    if (name != 0) {
        return name;
    }
    if (!Display::HasContext()) {
        throw Error("Drawing was attempted outside a pass");
    }
    switch (kind) {
        case Kind::Texture:
            glGenTextures(1, &name);
            break;
        case Kind::Buffer:
            glGenBuffers(1, &name);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &name);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &name);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &name);
            break;
        case Kind::Program:
            name = glCreateProgram();
            break;
        case Kind::Sampler:
            glGenSamplers(1, &name);
            break;
    }
    return name;
}

constinit std::uint64_t GlName::texturesGivenBack = 0;

void GlName::Reset() {
    // The name is forgotten even when there is no context to delete it in, and a later Get makes a
    // new object.
    const GLuint old = std::exchange(name, 0);
    if (old == 0 || !Display::HasContext()) {
        return;
    }
    switch (kind) {
        case Kind::Texture:
            ++texturesGivenBack;
            return glDeleteTextures(1, &old);
        case Kind::Buffer:
            return glDeleteBuffers(1, &old);
        case Kind::VertexArray:
            return glDeleteVertexArrays(1, &old);
        case Kind::Framebuffer:
            return glDeleteFramebuffers(1, &old);
        case Kind::Renderbuffer:
            return glDeleteRenderbuffers(1, &old);
        case Kind::Program:
            return glDeleteProgram(old);
        case Kind::Sampler:
            return glDeleteSamplers(1, &old);
    }
}

}  // namespace wm
