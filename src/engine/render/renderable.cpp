/*
 * Renderers that are enabled stand in one shared list, and those under a GUI root also get a
 * widget on their node that draws them in their window. Whatever draws a renderer calls its
 * Submit, which hands it to a draw list together with its place in the world; WorldBounds tells
 * how far it reaches there. Materials stay shared with other renderers until GetMaterial or
 * GetMaterials swaps them for copies.
 */
#include "engine/render/renderable.h"

#include <cmath>

#include "engine/gui/ui_root.h"
#include "engine/render/draw_list.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer_widget.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

// Above paths and rugs that lie on the ground.
constexpr float kShadowLift = 0.02F;

// Allocated once and never deleted, so it outlives any static object whose destruction still
// disables a renderer.
std::vector<Renderable*>& Active() {
    static auto& active = *new std::vector<Renderable*>;
    return active;
}

// The columns are the transformed axes, so rotation does not matter: a scale of (1, 3, 2) gives 3.
// Squares are compared so that one root is enough.
float LargestScale(const Mat4& matrix) {
    const auto squared = [&](int axis) { return glm::dot(matrix[axis], matrix[axis]); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

}  // namespace

WM_COMPONENT(MeshRenderer);
WM_COMPONENT(SkinnedMeshRenderer);
WM_COMPONENT(BlobShadow);

const std::vector<Renderable*>& Renderable::All() {
    return Active();
}

Ref<Material> Renderable::SharedMaterial() const {
    return materials.empty() ? nullptr : materials[0];
}

// Makes a first slot when there is none and keeps the others. Clearing the flag makes the next
// GetMaterials copy every slot again, even those that already held copies.
void Renderable::SetSharedMaterial(Ref<Material> material) {
    materials.resize(std::max<std::size_t>(materials.size(), 1));
    materials[0] = std::move(material);
    ownsMaterials = false;
}

void Renderable::SetSharedMaterials(List<Ref<Material>> values) {
    materials = std::move(values);
    ownsMaterials = false;
}

Ref<Material> Renderable::GetMaterial() {
    GetMaterials();
    return SharedMaterial();
}

// The exchange sets the flag and returns its old value, so copying happens once until a setter
// clears it. An empty slot becomes a default material, and a material used in two slots becomes
// two separate copies.
const List<Ref<Material>>& Renderable::GetMaterials() {
    if (!std::exchange(ownsMaterials, true)) {
        for (Ref<Material>& material : materials) {
            material = material ? MakeRef<Material>(*material) : MakeRef<Material>();
        }
    }
    return materials;
}

void Renderable::SetSortingOrder(int order) {
    sortingOrder = order;
    if (widget) {
        widget->SetDepth(order);
    }
}

int Renderable::Layer() const {
    return node->Layer();
}

void Renderable::Describe(Fields& fields) {
    fields.Add("materials", materials);
    fields.Add("sortingOrder", sortingOrder);
    fields.Add("sortingLayerName", sortingLayerName);
}

// OnParentChanged ignores moves made while disabled, so the widget is looked up afresh here.
void Renderable::OnEnable() {
    Active().push_back(this);
    OnParentChanged();
}

// All() hands out this very list, so a loop over it must not enable or disable renderers: that
// invalidates its iterators.
void Renderable::OnDisable() {
    std::erase(Active(), this);
}

void Renderable::OnParentChanged() {
    if (IsActiveAndEnabled()) {
        widget = node->GetInParent<UIRoot>() ? node->GetOrAdd<RendererWidget>() : nullptr;
        // The value is unchanged; this passes it on to a newly found widget as its depth.
        SetSortingOrder(sortingOrder);
    }
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->GetBounds().Transformed(node->LocalToWorld()) : Bounds();
}

void MeshRenderer::Submit(DrawList& list) const {
    list.AddMesh(*this, node->LocalToWorld());
}

void MeshRenderer::Describe(Fields& fields) {
    Renderable::Describe(fields);
    fields.AddUnnamed(mesh);
}

const Node* SkinnedMeshRenderer::BoneAt(int bone) const {
    return bones.HasIndex(bone) ? bones[bone].Get() : nullptr;
}

// The bind pose takes a vertex from the mesh's space to the bone's, and the joint then takes it to
// the world. A mesh must be set if the bone exists.
Mat4 SkinnedMeshRenderer::SkinMatrix(int bone) const {
    const Node* joint = BoneAt(bone);
    return joint ? joint->LocalToWorld() * SharedMesh()->BindPoses().at(bone) : node->LocalToWorld();
}

// Joins a cube around each joint, without looking at vertices. A reach of 0.5 on a joint scaled by
// 2 at x = 10 covers x from 9 to 11. A negative reach adds nothing, but a missing bone adds the
// whole unbent mesh, where its vertices stay.
Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!SharedMesh() || SharedMesh()->BoneReaches().empty()) {
        return MeshRenderer::WorldBounds();
    }
    Bounds bounds;
    const std::vector<float>& reaches = SharedMesh()->BoneReaches();
    for (int bone = 0; bone < std::ssize(reaches); ++bone) {
        const Node* joint = BoneAt(bone);
        if (!joint) {
            bounds.Include(MeshRenderer::WorldBounds());
        } else if (reaches[bone] >= 0) {
            // Read once: the check that the matrix holds costs as much as the rest for each bone.
            const Mat4& world = joint->LocalToWorld();
            // The fourth column is the translation: the joint's origin in the world.
            const Vec3 position(world[3]);
            const float reach = reaches[bone] * LargestScale(world);
            bounds.Include(Bounds{position - reach, position + reach});
        }
    }
    return bounds;
}

void SkinnedMeshRenderer::Submit(DrawList& list) const {
    list.AddSkinnedMesh(*this, node->LocalToWorld());
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields.AddUnnamed(bones);
}

Bounds BlobShadow::WorldBounds() const {
    const float reach = radius * LargestScale(node->LocalToWorld());
    return {node->Position() - reach, node->Position() + reach};
}

void BlobShadow::Submit(DrawList& list) const {
    if (!QualitySettings::Current().shadows) {
        return;
    }
    const Mat4& world = node->LocalToWorld();
    SpriteQuad quad;
    quad.center = node->Position() + kUp * kShadowLift;
    // World axes, not the node's, keep the blob flat however the node turns; only the scale is
    // taken. With radius 0.5 and a node scale of (2, 1, 3), the lengths are 1 and 1.5.
    quad.right = kRight * (radius * glm::length(world[0]));
    quad.up = kForward * (radius * glm::length(world[2]));
    quad.sprite = ParticleSprite::Shadow;
    quad.color = color;
    list.AddShadow(quad);
}

void BlobShadow::Describe(Fields& fields) {
    Renderable::Describe(fields);
    fields.Add("radius", radius);
    fields.Add("color", color);
}

}  // namespace wm
