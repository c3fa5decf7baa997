#include "engine/gui/draw/gui_batch.h"

#include <bit>

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <limits>

#include "engine/gui/ui_root.h"
#include "engine/gui/widget.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace wm {
namespace {

constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 2, 3, 0};

// A software driver samples every texture of a draw call for each pixel, so a quad this large a part of the
// screen is drawn with its own texture alone: a window's background then costs one sample a pixel, not two.
constexpr float kLargePartOfScreen = 0.25F;

// How much u and v change along x, then along y; infinite for a quad with no area.
Vec4 UvChange(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs) {
    const glm::mat2 sides(corners[1] - corners[0], corners[3] - corners[0]);
    const float area = glm::determinant(sides);
    if (area == 0) {
        return Vec4(std::numeric_limits<float>::infinity());
    }
    const glm::mat2 change = glm::mat2(uvs[1] - uvs[0], uvs[3] - uvs[0]) * glm::inverse(sides);
    return glm::abs(Vec4(change[0], change[1]));
}

bool IsLarge(const std::array<Vec2, 4>& corners) {
    const Vec2 across = corners[1] - corners[0];
    const Vec2 down = corners[3] - corners[0];
    const float area = std::abs(across.x * down.y - across.y * down.x);
    const Vec2 screen = GuiSpace::ScreenRect().Size();
    return area > screen.x * screen.y * kLargePartOfScreen;
}

}  // namespace

void GuiBatch::Update(const GuiOrder& order, Slots slots) {
    bool changed = items.size() != slots.size();
    items.resize(slots.size());
    const Rect& clip = order.LayerOf(slots.front()).clip;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        changed |= Refresh(items[index], *slots[index].element, order.AlphaOf(slots[index]), clip);
    }
    if (changed) {
        Rebuild();
    }
}

bool GuiBatch::Refresh(Item& item, Widget& widget, float alpha, const Rect& clip) {
    item.widget = &widget;
    Guard("Drawing a widget", [&] { widget.RefreshGeometry(); });
    bool changed = std::exchange(item.geometryVersion, widget.geometryVersion) != widget.geometryVersion;
    const std::uint32_t transformVersion = widget.node->TransformVersion();
    changed |= std::exchange(item.transformVersion, transformVersion) != transformVersion;
    if (changed) {
        item.worldBounds = TransformRect(widget.node->LocalToWorld(), widget.geometryBounds);
    }
    const float drawnAlpha = alpha >= Widget::kFaintestAlpha && Overlap(item.worldBounds, clip) ? alpha : 0;
    return std::exchange(item.alpha, drawnAlpha) != drawnAlpha || (changed && drawnAlpha > 0);
}

void GuiBatch::Rebuild() {
    vertices.clear();
    indices.clear();
    segments.clear();
    // Growing step by step would copy a new window's vertices several times.
    std::size_t quadCount = 0;
    for (const Item& item : items) {
        quadCount += item.alpha > 0 ? item.widget->geometry.size() : 0;
    }
    vertices.reserve(std::bit_ceil(quadCount) * std::tuple_size_v<decltype(Quad::positions)>);
    indices.reserve(std::bit_ceil(quadCount) * std::size(kQuadIndices));
    for (const Item& item : items) {
        if (item.alpha > 0) {
            const Mat4& transform = item.widget->node->LocalToWorld();
            for (const Quad& quad : item.widget->geometry) {
                Add(quad, transform, item.alpha);
            }
        }
    }
    uploaded = false;
    ++Renderer::Stats().vertexRebuilds;
}

void GuiBatch::Add(const Quad& quad, const Mat4& transform, float alpha) {
    std::array<Vec2, 4> corners;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        corners[corner] = TransformPoint(transform, quad.positions[corner]);
    }
    const std::uint8_t slot = SlotFor(quad.texture ? quad.texture : Texture::White(), IsLarge(corners));
    segments.back().mostUvChange = glm::max(segments.back().mostUvChange, UvChange(corners, quad.uvs));
    const std::uint8_t dilation = GuiShader::EncodeDilation(quad.dilation);
    for (const std::uint32_t corner : kQuadIndices) {
        indices.push_back(static_cast<std::uint32_t>(vertices.size()) + corner);
    }
    segments.back().indexCount += kQuadIndices.size();
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        vertices.push_back({corners[corner], quad.uvs[corner],
                            quad.colors[corner].ToVec4() * Vec4(1, 1, 1, alpha), slot, quad.shading,
                            dilation});
    }
}

// A large quad joins only a call that binds its texture alone, and keeps that call to it.
std::uint8_t GuiBatch::SlotFor(const Ref<Texture>& texture, bool isLarge) {
    if (!segments.empty()) {
        Segment& last = segments.back();
        const auto bound = std::span(last.textures).first(last.textureCount);
        const auto found = std::ranges::find(bound, texture);
        if (found != bound.end() && (!isLarge || last.textureCount == 1)) {
            last.isLarge |= isLarge;
            return static_cast<std::uint8_t>(found - bound.begin());
        }
    }
    if (segments.empty() || segments.back().textureCount == GuiShader::kMostTextures ||
        segments.back().isLarge || isLarge) {
        segments.push_back({.firstIndex = static_cast<int>(indices.size()), .isLarge = isLarge});
    }
    Segment& last = segments.back();
    last.textures[last.textureCount] = texture;
    return static_cast<std::uint8_t>(last.textureCount++);
}

void GuiBatch::Draw(const GuiLayer& layer) {
    if (!segments.empty() && !std::exchange(uploaded, true)) {
        buffer.Upload(std::as_bytes(std::span(vertices)), indices);
    }
    for (const Segment& segment : segments) {
        for (int unit = 0; unit < segment.textureCount; ++unit) {
            segment.textures[unit]->Bind(unit, Texture::Alpha::Premultiplied);
        }
        GuiShader::Use(segment.textureCount, layer);
        const bool fullSizeOnly = ReadsFullSizeOnly(segment);
        if (fullSizeOnly) {
            GuiShader::ReadFullSizeOnly(0, segment.textures[0]->Wrap());
        }
        buffer.Draw(segment.firstIndex, segment.indexCount);
        if (fullSizeOnly) {
            GuiShader::ReadFullSizeOnly(0, std::nullopt);
        }
    }
}

// Only a large quad's pixels are worth it, and it keeps to one texture, whose size may come after its quads.
// The most texels a pixel spans, along x or y, is at most each side's change over it, added.
bool GuiBatch::ReadsFullSizeOnly(const Segment& segment) {
    if (!segment.isLarge || segment.textureCount != 1) {
        return false;
    }
    const Vec2 texels = segment.textures[0]->Size() / GuiSpace::PixelsPerUnit();
    const Vec4& change = segment.mostUvChange;
    const float most =
        std::max(change.x * texels.x + change.y * texels.y, change.z * texels.x + change.w * texels.y);
    return most <= GuiShader::MostTexelsAtFullSize();
}

}  // namespace wm
