#pragma once

#include "engine/scene/component.h"

namespace wm {

class Sprite;

/// Tells the material that its sprite's atlas shares where the sprite lies on the atlas's texture, as
/// fractions of the texture, for a shader that draws over that one sprite.
class ScaleTexcoord : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    Handle<Sprite> s;
    float wr = 0;
    float hr = 0;
    float offX = 0;
    float offY = 0;
};

}  // namespace wm
