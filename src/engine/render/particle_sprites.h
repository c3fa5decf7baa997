#pragma once

#include "engine/base/math.h"

namespace wm {

class Texture;

enum class ParticleSprite : int {
    Glow,
    Dot,
    Ring,
    Star,
    Spark,
    Puff,
    Leaf,
    Drop,
    Shard,
    Heart,
    Square,
    Shadow
};

/// The built-in white shapes, on one sheet so that any number of effects can share a draw call.
namespace ParticleSprites {

/// Starts painting the sheet on a worker, so that the first effect drawn does not paint it.
void Warm();

Texture& Sheet();
Rect UvOf(ParticleSprite sprite);

}  // namespace ParticleSprites

}  // namespace wm
