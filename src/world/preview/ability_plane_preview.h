#pragma once

#include <optional>

#include "engine/base/list.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "world/preview/model_base_preview.h"

namespace wm {

class MeshRenderer;

/// A radar of values drawn as a fan of triangles around its node, one axis a value, rebuilt every frame.
class UIAbilityEffect : public Component {
public:
    /// The shape of `values` at `radius` for a value of 1; none for fewer than three values.
    static std::optional<Mesh::Data> BuildRadar(const List<float>& values, float radius, float firstAngle);

    void Awake() override;
    void LateUpdate() override;
    void Describe(Fields& fields) override;

    void SetColor(Color color);

    /// The radius of a value of 1.
    float Scale = 100;

    /// Each clamped to 0..1 when drawn.
    List<float> abilityList;

    /// In degrees, of the first axis.
    float baseRotateAngles = 90;

private:
    Handle<MeshRenderer> meshRenderer;
};

/// A preview whose model is a radar of six stats.
class AbilityPlanePreview : public ModelBasePreview {
public:
    using ModelBasePreview::ModelBasePreview;

    static Ref<CreateModelPreviewInfo> GetCreateModelPreviewInfo(Handle<TextureWidget> texture,
                                                                 std::uint32_t textureSize,
                                                                 std::uint32_t scale);

    /// Tinted light blue; null when no preview could be made.
    static Ref<AbilityPlanePreview> GetAbilityPlanePreview(Handle<TextureWidget> texture,
                                                           std::uint32_t textureSize, std::uint32_t scale);

    void CreateModelPreview(Ref<CreateModelPreviewInfo> info) override;
    void SetColor(Color color) override;

    Handle<UIAbilityEffect> GetAbilityEffect() const { return abilityEffect; }

private:
    Handle<UIAbilityEffect> abilityEffect;
};

}  // namespace wm
