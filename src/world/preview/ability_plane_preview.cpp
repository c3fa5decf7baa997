/*
 * Draws a list of values as a filled radar shape and wraps it as a model preview. The request
 * carries the radius in param1; CreateModelPreview loads the plane, finds the effect in it and
 * hands the radius over. From then on the effect turns its public fields into a new mesh in every
 * LateUpdate, so a caller only fills abilityList through GetAbilityEffect. If the asset or the
 * effect is missing, the preview exists but shows no shape.
 */
#include "world/preview/ability_plane_preview.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/local_asset_mgr.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "world/preview/model_preview_mgr.h"

namespace wm {

WM_COMPONENT(UIAbilityEffect);

namespace {

constexpr int kFewestAxes = 3;
constexpr float kFullCircle = 360;
constexpr Vec3 kCameraPlace{0, 0, -3};
constexpr float kPreviewScale = 0.0025F;
constexpr Color kPlaneColor{0.6745098F, 0.9215686F, 1, 0.75F};
constexpr std::string_view kPlaneAsset = "AbilityPlane";

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / (kFullCircle / 2);
}

}  // namespace

std::optional<Mesh::Data> UIAbilityEffect::BuildRadar(const List<float>& values, float radius,
                                                      float firstAngle) {
    const int axes = values.Count();
    // Two corners and the centre would enclose no proper shape.
    if (axes < kFewestAxes) {
        return std::nullopt;
    }
    Mesh::Data shape;
    // Vertex 0 is the centre, so the corner of axis n has index n + 1.
    shape.vertices.push_back({});
    for (int axis = 0; axis < axes; ++axis) {
        // Six values with a first angle of 90 put axis 0 at 90 degrees, straight up, axis 1 at 150
        // and so on, counter-clockwise with x to the right and y up.
        const float angle =
            Radians(kFullCircle / static_cast<float>(axes) * static_cast<float>(axis) + firstAngle);
        // At a radius of 100 a value of 0.5 reaches 50, and 1.4 is cut to 100. A value of 0 puts
        // the corner on the centre and flattens its two triangles.
        const float reach = std::clamp(values[axis], 0.0F, 1.0F) * radius;
        MeshVertex corner;
        corner.position = {std::cos(angle) * reach, std::sin(angle) * reach, 0};
        shape.vertices.push_back(corner);
    }
    for (int axis = 1; axis <= axes; ++axis) {
        shape.indices.push_back(0);
        // The remainder closes the fan: of six axes, the first gives the triangle 0, 2, 1 and the
        // last 0, 1, 6. The next corner comes before the current one, which makes the triangles
        // clockwise; swapping the two would turn the face the other way.
        shape.indices.push_back(static_cast<std::uint32_t>(axis % axes + 1));
        shape.indices.push_back(static_cast<std::uint32_t>(axis));
    }
    return shape;
}

void UIAbilityEffect::Awake() {
    // The renderer has to sit on this very node; without one, LateUpdate and SetColor do nothing.
    meshRenderer = GetNode()->Get<MeshRenderer>();
}

// A shape the mesh refuses is logged and the last one stays.
void UIAbilityEffect::LateUpdate() {
    std::optional<Mesh::Data> shape = BuildRadar(abilityList, Scale, baseRotateAngles);
    // When the list drops below three values, the mesh drawn last stays on the renderer.
    if (!shape || !meshRenderer) {
        return;
    }
    try {
        meshRenderer->SetSharedMesh(MakeRef<Mesh>(std::move(*shape)));
    } catch (const std::exception& error) {
        Log::Error(" set arg error : {0}", error.what());
    }
}

void UIAbilityEffect::Describe(Fields& fields) {
    // The values are not among the described fields, so they have to be filled in by code.
    Component::Describe(fields);
    fields.Add("Scale", Scale);
    fields.Add("baseRotateAngles", baseRotateAngles);
}

void UIAbilityEffect::SetColor(Color color) {
    if (!meshRenderer) {
        return;
    }
    if (const Ref<Material> material = meshRenderer->GetMaterial()) {
        material->SetColor("_Color", color);
    }
}

Ref<CreateModelPreviewInfo> AbilityPlanePreview::GetCreateModelPreviewInfo(Handle<TextureWidget> texture,
                                                                           std::uint32_t textureSize,
                                                                           std::uint32_t scale) {
    auto info = MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_AbilityPlane);
    info->maxSize = textureSize;
    info->uiTexture = std::move(texture);
    // Travels as a whole number and becomes the effect's radius in CreateModelPreview.
    info->param1 = scale;
    return info;
}

Ref<AbilityPlanePreview> AbilityPlanePreview::GetAbilityPlanePreview(Handle<TextureWidget> texture,
                                                                     std::uint32_t textureSize,
                                                                     std::uint32_t scale) {
    const Ref<AbilityPlanePreview> preview =
        ModelPreviewMgr::Instance()
            .CreateModelPreview(GetCreateModelPreviewInfo(std::move(texture), textureSize, scale),
                                kPreviewScale)
            .As<AbilityPlanePreview>();
    if (preview) {
        // The tint has to wait for the creation, since the effect that takes it is found there.
        preview->SetColor(kPlaneColor);
    }
    return preview;
}

void AbilityPlanePreview::CreateModelPreview(Ref<CreateModelPreviewInfo> info) {
    ModelBasePreview::CreateModelPreview(info);
    // A node of its own between the stage and the plane, so scaling and turning the model leave
    // the plane's own transform alone. It exists even when the asset does not load, and those
    // calls then act on an empty node.
    modelGO = Node::Create("Ability", parentGO);
    SetCameraLocalPosition(kCameraPlace);
    const Ref<Prefab> asset = LocalAssetMgr::Instance().LoadUIPrefabGO(kPlaneAsset);
    if (!asset) {
        return;
    }
    const Handle<Node> plane = asset->Instantiate(modelGO);
    plane->SetActive(true);
    abilityEffect = plane->GetInChildren<UIAbilityEffect>();
    if (abilityEffect) {
        abilityEffect->Scale = static_cast<float>(info->param1);
    }
}

void AbilityPlanePreview::SetColor(Color color) {
    if (abilityEffect) {
        abilityEffect->SetColor(color);
    }
}

}  // namespace wm
