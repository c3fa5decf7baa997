/*
 * Computes white shapes from distance formulas and paints them into the alpha of one sheet, four
 * cells to a row, in the order of the enum. Warm has a worker paint it early; the first call of
 * Sheet takes that image if it is ready, and otherwise paints its own instead of waiting. Painting
 * and UvOf number the cells in the same way and must stay in step.
 */
#include "engine/render/particle_sprites.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/base/workers.h"
#include "engine/render/texture.h"

namespace wm::ParticleSprites {
namespace {

constexpr int kColumns = 4;
constexpr int kCellPixels = 128;
constexpr int kSheetPixels = kColumns * kCellPixels;
constexpr int kMipLevels = 4;

// 1 where `distance` is negative, fading out across `softness`.
float Inside(float distance, float softness = 0.04F) {
    // The fade reaches as far inside the edge as outside: a distance of 0 gives 0.5.
    return 1 - glm::smoothstep(-softness, softness, distance);
}

float Disc(Vec2 point, Vec2 center, float radius) {
    return glm::distance(point, center) - radius;
}

float Puff(Vec2 point) {
    return std::min({Disc(point, {0, 0.3F}, 0.48F), Disc(point, {-0.38F, -0.05F}, 0.42F),
                     Disc(point, {0.38F, 0}, 0.42F), Disc(point, {0.02F, -0.3F}, 0.46F)});
}

// The point runs from -1 to 1, with y up.
float Coverage(ParticleSprite sprite, Vec2 point) {
    const float radius = glm::length(point);
    const Vec2 folded = glm::abs(point);
    const float glow = std::pow(Inside(radius - 0.47F, 0.48F), 1.5F);
    switch (sprite) {
        case ParticleSprite::Glow:
            return glow;
        case ParticleSprite::Dot:
            return Inside(radius - 0.85F);
        case ParticleSprite::Ring:
            return Inside(radius - 0.9F) * glm::smoothstep(0.62F, 0.84F, radius);
        case ParticleSprite::Star:
            return std::max(Inside(std::pow(folded.x, 0.6F) + std::pow(folded.y, 0.6F) - 0.92F),
                            glow * 0.45F);
        case ParticleSprite::Spark:
            return Inside(folded.x * 2.6F + folded.y * folded.y - 0.7F, 0.2F);
        case ParticleSprite::Puff:
            return Inside(Puff(point), 0.12F);
        case ParticleSprite::Leaf:
            // Folding x mirrors the disc, which leaves the overlap of two: 0.48 to each side, with
            // tips near 0.91 above and below.
            return Inside(Disc(folded, {-0.62F, 0}, 1.1F));
        case ParticleSprite::Drop:
            // The smaller distance joins two shapes and the larger keeps their overlap: a disc,
            // joined to a wedge that narrows to its tip at y 0.9 and is cut off below -0.12.
            return Inside(std::min(Disc(point, {0, -0.35F}, 0.54F),
                                   std::max(folded.x * 0.9F + (point.y - 0.9F) * 0.43F, -0.12F - point.y)));
        case ParticleSprite::Shard:
            return Inside(folded.x * 1.8F + std::abs(point.y + 0.2F) * (point.y > -0.2F ? 0.8F : 1.25F) -
                          0.86F);
        case ParticleSprite::Heart:
            return Inside(Disc({folded.x, point.y * 1.15F - std::sqrt(folded.x) * 0.62F}, {0, -0.2F}, 0.76F));
        case ParticleSprite::Square:
            return Inside(std::max(folded.x, folded.y) - 0.8F);
        case ParticleSprite::Shadow:
            break;
    }
    return Inside(radius - 0.7F, 0.27F);
}

Image Paint() {
    Image image = Image::Filled(kSheetPixels, kSheetPixels, {1, 1, 1, 0});
    for (int y = 0; y < kSheetPixels; ++y) {
        for (int x = 0; x < kSheetPixels; ++x) {
            const int cell = y / kCellPixels * kColumns + x / kCellPixels;
            const Vec2 point = (Vec2(x % kCellPixels, y % kCellPixels) + 0.5F) * (2.0F / kCellPixels) - 1.0F;
            if (cell <= static_cast<int>(ParticleSprite::Shadow)) {
                // The index is that of the pixel's alpha, byte 3 for the first pixel. Cells past
                // the last sprite keep their alpha of 0.
                image.pixels[(y * kSheetPixels + x + 1) * Image::kChannels - 1] =
                    static_cast<std::uint8_t>(Coverage(static_cast<ParticleSprite>(cell), point) * 255);
            }
        }
    }
    // The rows were painted upwards, as the point's y and the rows of UvOf run, while an Image
    // keeps its top row first.
    image.FlipVertically();
    return image;
}

// What a worker paints ahead, unless the sheet was wanted first.
struct Ahead {
    std::mutex mutex;
    std::optional<Image> image;
    // Read and set without the mutex, so Warm must be called from one thread only.
    bool isStarted = false;
    bool isTaken = false;
};

Ahead& Painting() {
    // Never destroyed, so a worker still painting while the program exits finds the mutex intact.
    static auto& ahead = *new Ahead;
    return ahead;
}

Ref<Texture> Make() {
    std::optional<Image> painted;
    {
        const std::scoped_lock lock(Painting().mutex);
        // Set under the same lock that takes the image, so a worker that finishes later drops its
        // painting instead of keeping pixels nobody will take.
        Painting().isTaken = true;
        painted = std::exchange(Painting().image, std::nullopt);
    }
    const Ref<Texture> texture = Texture::FromImage(painted ? *std::move(painted) : Paint());
    texture->SetMipLevels(kMipLevels);
    return texture;
}

}  // namespace

void Warm() {
    Ahead& ahead = Painting();
    if (std::exchange(ahead.isStarted, true)) {
        return;
    }
    Workers::Run(
        [&ahead] {
            Image image = Paint();
            const std::scoped_lock lock(ahead.mutex);
            if (!ahead.isTaken) {
                ahead.image = std::move(image);
            }
        },
        [] {});
}

Texture& Sheet() {
    static const Ref<Texture> sheet = Make();
    return *sheet;
}

Rect UvOf(ParticleSprite sprite) {
    const int cell = static_cast<int>(sprite);
    // The whole division gives the row: Puff, number 5, lies in column 1 of row 1 and spans 0.25
    // to 0.5 both ways.
    const Vec2 corner(cell % kColumns, cell / kColumns);
    return {corner / Vec2(kColumns), (corner + 1.0F) / Vec2(kColumns)};
}

}  // namespace wm::ParticleSprites
