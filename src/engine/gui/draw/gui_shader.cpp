#include "engine/gui/draw/gui_shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>

#include "engine/base/checked.h"
#include "engine/gui/draw/gui_order.h"
#include "engine/gui/text/glyph_sheet.h"
#include "engine/gui/ui_root.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace wm {
namespace {

// Keeps slightly reduced pictures sharp.
constexpr float kLevelBias = -0.6F;
// A level chosen at -0.01 at most is still the full size, whatever the driver's rounding.
constexpr float kLeastLevelMargin = 0.01F;

// Leaves some of the field for the outline's own soft edge.
constexpr float kWidestDilation = (Glyph::kSpread - 2.0F) / Glyph::kFieldSize;

constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aStyle;
uniform vec2 uHalfScreen;
out vec2 vPosition;
out vec2 vUv;
out vec4 vColor;
flat out vec3 vStyle;

void main() {
    vPosition = aPosition;
    vUv = aUv;
    vColor = aColor;
    vStyle = aStyle;
    gl_Position = vec4(aPosition / uHalfScreen, 0.0, 1.0);
}
)";

constexpr const char* kFragmentSource = R"(
uniform vec4 uClip;
uniform vec4 uClipSharpness;
in vec2 vPosition;
in vec2 vUv;
in vec4 vColor;
flat in vec3 vStyle;
out vec4 fragment;

void main() {
    vec4 texel = Sample(int(vStyle.x), vUv);
    vec4 tint = clamp(vColor, 0.0, 1.0);
    float texelsPerPixel = 0.5 * (length(dFdx(vUv)) + length(dFdy(vUv))) * kSheetSide;
    int shading = int(vStyle.y);
    if (shading == kGlyph) {
        float dilation = vStyle.z * kTexelsPerStep;
        float inside = (texel.r * 255.0 / 128.0 - 1.0) * kSpread + dilation;
        texel = vec4(clamp(inside / min(texelsPerPixel, 2.0 * (kSpread - dilation)) + 0.5, 0.0, 1.0));
    }
    vec4 color = texel * vec4(tint.rgb, 1.0) * tint.a;
    if (shading == kGrey) {
        color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
    }
    vec4 fade = clamp(vec4(vPosition - uClip.xy, uClip.zw - vPosition) * uClipSharpness, 0.0, 1.0);
    fragment = color * min(fade.x, fade.z) * min(fade.y, fade.w);
}
)";

// GLSL ES indexes samplers by constants only.
std::string FragmentPrelude(int textureCount) {
    std::string source = fmt::format(
        "const int kGrey = {}, kGlyph = {};\n"
        "const float kSheetSide = {}.0, kSpread = {}.0, kTexelsPerStep = {}.0 / {}.0;\n"
        "uniform sampler2D uTextures[{}];\n"
        "vec4 Sample(int slot, vec2 uv) {{\n",
        static_cast<int>(QuadShading::Grey), static_cast<int>(QuadShading::Glyph), GlyphSheet::kSide,
        Glyph::kSpread, Glyph::kFieldSize, GuiShader::kDilationSteps, textureCount);
    for (int slot = 1; slot < textureCount; ++slot) {
        source +=
            fmt::format("if (slot == {0}) return texture(uTextures[{0}], uv, {1:.1f});\n", slot, kLevelBias);
    }
    return source + fmt::format("return texture(uTextures[0], uv, {:.1f});\n}}\n", kLevelBias);
}

// What a draw call of a layer sets in the program, which keeps it for the next call.
struct LayerUniforms {
    Vec2 halfScreen;
    Vec4 clip;
    Vec4 clipSharpness;

    bool operator==(const LayerUniforms&) const = default;
};

struct Variant {
    std::unique_ptr<Shader> shader;
    /// As last set: a long list's draw calls in one layer then set nothing again.
    std::optional<LayerUniforms> uniforms;
};

Variant& VariantFor(int textureCount) {
    static std::array<Variant, GuiShader::kMostTextures> variants;
    Variant& variant = variants.at(textureCount - 1);
    if (!variant.shader) {
        static constexpr std::array<int, GuiShader::kMostTextures> kUnits = [] {
            std::array<int, GuiShader::kMostTextures> units{};
            std::iota(units.begin(), units.end(), 0);
            return units;
        }();
        variant.shader =
            std::make_unique<Shader>(kVertexSource, FragmentPrelude(textureCount) + kFragmentSource);
        variant.shader->Use();
        variant.shader->Set("uTextures", std::span(kUnits).first(textureCount));
    }
    return variant;
}

// A texture as the software driver tells textures apart when it compiles a program: by format, by whether its
// sides are powers of two, by its number of levels and by its filter.
struct TextureKind {
    GLint format;
    GLenum channels;
    int side;
    int levels;
    bool smoothed;
};

constexpr std::array kTextureKinds{
    // The white picture, and the clear pixel of a picture whose pixels are on their way.
    TextureKind{GL_RGBA8, GL_RGBA, 1, 1, true},
    // A picture, whose sides are seldom powers of two, with its halved copies.
    TextureKind{GL_RGBA8, GL_RGBA, 3, 2, true},
    // The glyph sheets, of fields and of coloured glyphs.
    TextureKind{GL_R8, GL_RED, 1, 1, false},
    TextureKind{GL_RGBA8, GL_RGBA, 1, 1, false},
};

GLuint FullSizeSampler(TextureWrap wrap) {
    static auto& samplers =
        *new std::array<GlName, 2>{GlName(GlName::Kind::Sampler), GlName(GlName::Kind::Sampler)};
    GlName& sampler = samplers.at(static_cast<std::size_t>(wrap));
    if (!sampler.Exists()) {
        const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(sampler.Get(), GL_TEXTURE_WRAP_S, mode);
        glSamplerParameteri(sampler.Get(), GL_TEXTURE_WRAP_T, mode);
        glSamplerParameteri(sampler.Get(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler.Get(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    return sampler.Get();
}

void MakeStandIn(GlName& name, const TextureKind& kind) {
    glBindTexture(GL_TEXTURE_2D, name.Get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    kind.smoothed ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    const std::vector<std::uint8_t> texels(std::size_t{Image::kChannels} * kind.side * kind.side);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0, side = kind.side; level < kind.levels; ++level, side = std::max(side / 2, 1)) {
        glTexImage2D(GL_TEXTURE_2D, level, kind.format, side, side, 0, kind.channels, GL_UNSIGNED_BYTE,
                     texels.data());
    }
}

}  // namespace

std::vector<VertexAttribute> GuiVertex::Attributes() {
    using Type = VertexAttribute::Type;
    return {{0, 2, Type::Float, offsetof(GuiVertex, position)},
            {1, 2, Type::Float, offsetof(GuiVertex, uv)},
            {2, 4, Type::Float, offsetof(GuiVertex, color)},
            {3, 3, Type::Byte, offsetof(GuiVertex, textureSlot)}};
}

std::uint8_t GuiShader::EncodeDilation(float partOfFontSize) {
    return Truncate<std::uint8_t>(std::min(partOfFontSize, kWidestDilation) * kDilationSteps);
}

float GuiShader::MostTexelsAtFullSize() {
    static const float most = std::exp2(-kLevelBias - kLeastLevelMargin);
    return most;
}

void GuiShader::ReadFullSizeOnly(int unit, std::optional<TextureWrap> wrap) {
    glBindSampler(static_cast<GLuint>(unit), wrap ? FullSizeSampler(*wrap) : 0);
}

void GuiShader::Use(int textureCount, const GuiLayer& layer) {
    // A hard edge fades over half a pixel, and so has reached the full colour at the first pixel's centre.
    const float hardEdge = 0.5F / GuiSpace::PixelsPerUnit();
    Gl::Apply({.blend = BlendMode::Premultiplied});
    Variant& variant = VariantFor(textureCount);
    variant.shader->Use();
    const LayerUniforms uniforms{.halfScreen = GuiSpace::ScreenRect().max,
                                 .clip = Vec4(layer.clip.min, layer.clip.max),
                                 .clipSharpness = 1.0F / glm::max(layer.softness, hardEdge)};
    if (std::exchange(variant.uniforms, uniforms) != uniforms) {
        variant.shader->Set("uHalfScreen", uniforms.halfScreen);
        variant.shader->Set("uClip", uniforms.clip);
        variant.shader->Set("uClipSharpness", uniforms.clipSharpness);
    }
}

// A triangle with no area runs the whole pipeline to the rasteriser, which leaves every pixel be.
void GuiShader::Warm() {
    constexpr int kKinds = static_cast<int>(kTextureKinds.size());
    // The frame's figures count what it shows.
    const FrameStats before = Renderer::Stats();
    VertexBuffer triangle(sizeof(GuiVertex), GuiVertex::Attributes(), VertexBuffer::Usage::Dynamic);
    const std::array<GuiVertex, 3> vertices{};
    triangle.Upload(std::as_bytes(std::span(vertices)), std::array<std::uint32_t, 3>{0, 1, 2});
    std::array<std::unique_ptr<GlName>, kTextureKinds.size()> standIns;
    for (int kind = 0; kind < kKinds; ++kind) {
        standIns.at(kind) = std::make_unique<GlName>(GlName::Kind::Texture);
        MakeStandIn(*standIns.at(kind), kTextureKinds.at(kind));
    }
    const GuiLayer layer{.clip = GuiSpace::ScreenRect()};
    // Every draw call of the GUI has a scissor.
    Gl::SetScissor(Rect{{}, {1, 1}});
    int combinations = 1;
    for (int textureCount = 1; textureCount <= kMostTextures; ++textureCount) {
        combinations *= kKinds;
        for (int combination = 0; combination < combinations; ++combination) {
            for (int unit = 0, rest = combination; unit < textureCount; ++unit, rest /= kKinds) {
                glActiveTexture(GL_TEXTURE0 + unit);
                glBindTexture(GL_TEXTURE_2D, standIns.at(rest % kKinds)->Get());
            }
            Use(textureCount, layer);
            triangle.Draw();
            // A large quad reads one picture, perhaps at its full size alone.
            if (textureCount == 1) {
                ReadFullSizeOnly(0, TextureWrap::Clamp);
                triangle.Draw();
                ReadFullSizeOnly(0, std::nullopt);
            }
        }
    }
    Gl::SetScissor(std::nullopt);
    Renderer::Stats() = before;
}

}  // namespace wm
