#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

// Components that move a texture over its surface. Each does nothing on a node without what it needs.
namespace wm {

/// Fields: xSpeed, ySpeed, in texture sizes a second.
class TextureScroller : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    Vec2 Offset() const;

private:
    float xSpeed = 0;
    float ySpeed = 0;
};

/// Scrolls a renderer's main texture.
class ScrollUV : public TextureScroller {
public:
    void Update() override;
};

/// Scrolls a texture widget.
class UITextureUVScroll : public TextureScroller {
public:
    void Update() override;
};

/// Plays a renderer's main texture as a flip-book, row by row from the top. Fields: uvTileX, uvTileY,
/// framesPerSecond.
class UVAnimationSequence : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    int uvTileX = 8;
    int uvTileY = 8;
    float framesPerSecond = 30;
};

}  // namespace wm
