#pragma once

#include <cstdint>
#include <vector>

#include "engine/gui/geometry.h"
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

/// Sets all state but the textures, which go to the units from 0 up.
void Use(int textureCount, const GuiLayer& layer);

/// Has the driver ready every variant of the program with each kind of texture that it binds, so that no
/// window's first frame waits for a compiler. Draws nothing. Only in a pass, before the GUI's first draw.
void Warm();

}  // namespace GuiShader

}  // namespace wm
