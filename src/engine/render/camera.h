#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace wm {

class RenderTarget;
class ReplacementShader;
struct FieldContext;

enum class CameraClear : int { Sky, Color, Depth };

/// A set of layers, written in files as their names.
struct CullingMask {
    std::uint32_t bits = 0;
};

void ParseField(std::string_view text, const FieldContext& context, CullingMask& value);

/// Draws the renderers of its layers, to the screen or into a texture, looking along its node's +z. Screen
/// points are pixels and viewport points run from 0 to 1, both from the bottom left; their z is the distance
/// in front of the camera.
class Camera : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    /// Of the active cameras tagged "MainCamera", the one enabled last; or empty.
    static Handle<Camera> Main();

    /// The cameras that are active and enabled, in the order they were enabled.
    static const List<Handle<Camera>>& All();

    Camera();

    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    /// From the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    /// The light that this camera draws by.
    LightSettings Light() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool orthographic = false;

    /// Half the height of the view.
    float orthographicSize = 5;

    /// Vertical, in degrees.
    float fieldOfView = 40;
    float nearClipPlane = 0.3F;
    float farClipPlane = 300;

    /// Cameras are drawn from the lowest depth up.
    float depth = 0;
    CullingMask cullingMask;
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor{0, 0, 0, 0};

    /// Overrides the scene's light.
    Handle<Lighting> lighting;

    /// Empty for the screen.
    Ref<RenderTarget> targetTexture;
    /// The node of the widget that shows `targetTexture`, when one does: while it is out of the active
    /// hierarchy, as in a window's frames before it shows, nobody sees the picture and it is not drawn.
    Handle<Node> shownBy;

    /// When set, each material is drawn by its rule for the material's value of `replacementTag`.
    Ref<ReplacementShader> replacementShader;
    std::string replacementTag;

private:
    Vec2 HalfExtentAt(float distance) const;
};

/// Blurs the picture of the camera on its node.
class BlurOptimized : public Component {
public:
    void Describe(Fields& fields) override;

    /// The radius, as a share of the picture's height.
    float blurSize = 0.012F;
};

/// Streaks the picture of the camera on its node away from the centre, as if it rushed forward.
class MotionBlurEffects : public Component {
public:
    void Describe(Fields& fields) override;

    float intensity = 0.14F;
};

}  // namespace wm
