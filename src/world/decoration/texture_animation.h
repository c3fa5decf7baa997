#pragma once

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

class Material;
class Texture;

/// Plays its renderer's texture as a flip-book, row by row from the top, and scrolls it. With fewer sprites
/// than tiles it starts again after the last sprite.
class LavaCtrl : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    int uvAnimationTileX = 8;
    int uvAnimationTileY = 8;
    int spriteCount = 64;
    float framesPerSecond = 26;
    Vec2 textureSize{1};
    Vec2 scrollSpeed;

private:
    Ref<Material> material;
    List<Ref<Texture>> frames;
    double startTime = 0;
    Vec2 currentOffset;
};

/// Scrolls its renderer's texture.
class WaterfallUV : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    float xSpeed = 0;
    float ySpeed = 0;
};

}  // namespace wm
