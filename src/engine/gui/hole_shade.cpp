#include "engine/gui/hole_shade.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(HoleShade);

namespace {

// The height of each strip across the hole, in the design's units: a step in its rim stays within a pixel
// or two, so the rim looks round at any radius.
constexpr float kBandHeight = 2;

}  // namespace

void HoleShade::SetHole(Vec2 center, float radius) {
    radius = std::max(radius, 0.0F);
    if (center != holeCenter || radius != holeRadius) {
        holeCenter = center;
        holeRadius = radius;
        MarkChanged();
    }
}

void HoleShade::Fill(Geometry& quads) const {
    const Rect area = LocalRect();
    if (holeRadius <= 0) {
        AddRect(quads, area);
        return;
    }
    const float bottom = std::clamp(holeCenter.y - holeRadius, area.min.y, area.max.y);
    const float top = std::clamp(holeCenter.y + holeRadius, area.min.y, area.max.y);
    AddRect(quads, {area.min, {area.max.x, bottom}});
    AddRect(quads, {{area.min.x, top}, area.max});
    const int bands = std::max(1, static_cast<int>(std::ceil(2 * holeRadius / kBandHeight)));
    const float bandHeight = 2 * holeRadius / static_cast<float>(bands);
    for (int band = 0; band < bands; ++band) {
        const float low = holeCenter.y - holeRadius + bandHeight * static_cast<float>(band);
        const float high = low + bandHeight;
        const float middle = (low + high) * 0.5F - holeCenter.y;
        const float halfWidth = std::sqrt(std::max(holeRadius * holeRadius - middle * middle, 0.0F));
        AddBand(quads, area, std::max(low, bottom), std::min(high, top), halfWidth);
    }
}

void HoleShade::AddBand(Geometry& quads, const Rect& area, float bottom, float top, float halfWidth) const {
    if (top <= bottom) {
        return;
    }
    const float left = std::clamp(holeCenter.x - halfWidth, area.min.x, area.max.x);
    const float right = std::clamp(holeCenter.x + halfWidth, area.min.x, area.max.x);
    AddRect(quads, {{area.min.x, bottom}, {left, top}});
    AddRect(quads, {{right, bottom}, {area.max.x, top}});
}

// Every piece takes the middle of the sprite's picture, a plain colour for a plain sprite.
void HoleShade::AddRect(Geometry& quads, const Rect& area) const {
    const std::optional<Picture> picture = GetPicture();
    if (!picture || area.Size().x <= 0 || area.Size().y <= 0) {
        return;
    }
    const Vec2 middle = picture->uv.Center();
    Quad& quad = quads.emplace_back(Quad::FromRect(area, {middle, middle}, Tint()));
    quad.texture = picture->texture;
}

void HoleShade::Describe(Fields& fields) {
    Sprite::Describe(fields);
    fields.Add("holeCenter", holeCenter);
    fields.Add("holeRadius", holeRadius);
}

}  // namespace wm
