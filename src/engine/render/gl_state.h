#pragma once

#include <optional>
#include <utility>

#include "engine/base/math.h"

namespace wm {

/// Every mode leaves premultiplied colour in the target, so that it can be shown in a window.
enum class BlendMode : int { Opaque, Alpha, Premultiplied, Additive, Multiply };

/// Front faces wind clockwise on the screen.
enum class CullMode : int { Off, Back, Front };

struct DrawState {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Off;
    bool depthTest = false;
    bool depthWrite = false;
};

/// Only while a frame is being drawn. Rectangles are in pixels from the bottom left corner.
namespace Gl {

void Apply(const DrawState& state);
void SetViewport(const Rect& pixels);
void SetScissor(const std::optional<Rect>& pixels);

/// Within the scissor rectangle. Clearing the depth turns depth writing on.
void ClearColor(Color color);
void ClearDepth();

/// Has `drawing` done just before whatever is next drawn or cleared, into any target. It keeps the state
/// that it finds. One at a time: a later one replaces it, and `drawing` may find nothing left to do.
void PutOff(void (*drawing)());
/// Does what was put off, if anything. Whatever draws or clears calls it first.
void DrawPutOff();

}  // namespace Gl

/// Owns the name of one GL object, which may outlive the context.
class GlName {
public:
    enum class Kind : int { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program, Sampler };

    explicit GlName(Kind kind) : kind(kind) {}
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { Reset(); }

    /// Makes the object when first asked.
    unsigned Get();
    bool Exists() const { return name != 0; }
    void Reset();
    /// Trades objects with another name of the same kind.
    void Swap(GlName& other) { std::swap(name, other.name); }

    /// How many textures have been given back to the driver since the start.
    static std::uint64_t TexturesGivenBack() { return texturesGivenBack; }

private:
    static std::uint64_t texturesGivenBack;

    Kind kind;
    unsigned name = 0;
};

}  // namespace wm
