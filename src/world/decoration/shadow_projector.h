#pragma once

#include "engine/scene/component.h"

namespace wm {

class Camera;
class Projector;
class RenderTarget;
class ReplacementShader;

/// A projected shadow: the node's camera photographs what its replacement shader draws, and the node's
/// projector lays that picture on the ground. Without a camera on the node, it adds one that sees all that
/// the projector does.
class ShadowProjector : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    Ref<ReplacementShader> shadowReplaceShader;

private:
    Handle<Camera> AddCamera() const;

    Handle<Projector> projector;
    Ref<RenderTarget> texture;
};

}  // namespace wm
