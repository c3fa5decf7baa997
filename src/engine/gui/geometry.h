#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace wm {

class Texture;

enum class QuadShading : std::uint8_t { Picture, Grey, Glyph };

/// Four corners in a widget's own space: bottom left, top left, top right, bottom right. A triangle repeats
/// its last corner.
struct Quad {
    static Quad FromRect(const Rect& area, const Rect& uv, Color color);

    std::array<Vec2, 4> positions;
    std::array<Vec2, 4> uvs;
    std::array<Color, 4> colors;

    /// Empty for plain colour.
    Ref<Texture> texture;
    QuadShading shading = QuadShading::Picture;

    /// For a glyph: how much fatter it is drawn, as a part of the font size.
    float dilation = 0;
};

using Geometry = std::vector<Quad>;

/// In a quad's order.
std::array<Vec2, 4> CornersOf(const Rect& rect);

Vec2 TransformPoint(const Mat4& transform, Vec2 point);

/// The smallest upright rectangle around `rect` after a transform.
Rect TransformRect(const Mat4& transform, const Rect& rect);

Rect Union(const Rect& a, const Rect& b);

/// Of no width or no height when the two do not overlap.
Rect Intersection(const Rect& a, const Rect& b);
bool Overlap(const Rect& a, const Rect& b);

}  // namespace wm
