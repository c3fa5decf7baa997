#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/gui/geometry.h"
#include "engine/render/texture.h"
#include "engine/render/vertex_buffer.h"

namespace wm {

struct GuiLayer;

struct GuiVertex {
    static std::vector<VertexAttribute> Attributes();

    Vec2 position;
    Vec2 uv;

    /// Not clamped, since a gradient runs on beyond a glyph's ink.
    Vec4 color;
    std::uint8_t textureSlot;
    QuadShading shading;

    /// In `GuiShader::kDilationSteps` to the font size.
    std::uint8_t dilation;
};

/// The one program that draws pictures and text alike, so that a panel of both is a single draw call.
namespace GuiShader {

/// A software driver samples every unit for every pixel, whichever one its quad uses: eight cost a window
/// four times its drawing. Two still draw a panel of one atlas and its text at once.
inline constexpr int kMostTextures = 2;
inline constexpr int kDilationSteps = 1024;

std::uint8_t EncodeDilation(float partOfFontSize);

/// The most texels of a picture that one pixel may span for the program to read only the picture's full size,
/// with some room for the driver's rounding: its halved copies are then never read.
float MostTexelsAtFullSize();

/// Has `unit` read only the full size of its picture, with that wrap, or with nothing its own levels again.
/// Where no halved copy would be read, the picture is the same; a software driver then skips choosing a level
/// for every pixel, a tenth to a fifth of what a large quad costs.
void ReadFullSizeOnly(int unit, std::optional<TextureWrap> wrap);

/// Sets all state but the textures, which go to the units from 0 up.
void Use(int textureCount, const GuiLayer& layer);

/// Has the driver ready every variant of the program with each kind of texture that it binds, so that no
/// window's first frame waits for a compiler. Draws nothing. Only in a pass, before the GUI's first draw.
void Warm();

}  // namespace GuiShader

}  // namespace wm
