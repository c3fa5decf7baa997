#pragma once

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace wm {

class Texture;

struct PackedTextures {
    Ref<Texture> atlas;

    /// Where each input lies, in texture coordinates.
    List<Rect> rects;
};

/// Copies textures into one that is at most `maxSize` pixels square, shrinking them when they do not fit. An
/// empty input stands for plain white.
PackedTextures PackTextures(const List<Ref<Texture>>& textures, int maxSize = 1024);

}  // namespace wm
