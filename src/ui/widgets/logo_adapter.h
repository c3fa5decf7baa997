#pragma once

#include "engine/scene/component.h"

namespace wm {

class Camera;

/// Keeps a node at a fixed share of the screen's width and height, whatever its shape.
/// Fields: logoObject, logoCamera, ratioX, ratioY.
class LogoAdapter : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    Handle<Node> logoObject;
    Handle<Camera> logoCamera;
    float ratioX = 0.25F;
    float ratioY = 0.75F;
};

}  // namespace wm
