#pragma once

#include <string>
#include <vector>

#include "engine/base/list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace wm {

class DrawList;
class RendererWidget;

/// The base of all renderers: something that cameras draw while it is active and enabled.
class Renderable : public Component {
public:
    /// Every renderer that is active and enabled, in the order they were enabled.
    static const std::vector<Renderable*>& All();

    /// The materials as they are, which other renderers may use too. The first may be empty.
    Ref<Material> SharedMaterial() const;
    const List<Ref<Material>>& SharedMaterials() const { return materials; }
    void SetSharedMaterial(Ref<Material> material);
    void SetSharedMaterials(List<Ref<Material>> values);

    /// The renderer's own copies, made at the first call, so that a change shows on this renderer only.
    Ref<Material> GetMaterial();
    const List<Ref<Material>>& GetMaterials();

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);

    /// Only a label: there is one sorting layer.
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }

    /// Under a GUI root, the GUI draws it instead of the cameras, with its sorting order as its depth.
    bool IsInWindow() const { return static_cast<bool>(widget); }

    int Layer() const;
    virtual Bounds WorldBounds() const = 0;
    virtual void Submit(DrawList& list) const = 0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    List<Ref<Material>> materials;
    bool ownsMaterials = false;
    int sortingOrder = 0;
    std::string sortingLayerName;
    Handle<RendererWidget> widget;
};

/// Draws a mesh, each sub-mesh with the material of the same index.
class MeshRenderer : public Renderable {
public:
    const Ref<Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(Ref<Mesh> value) { mesh = std::move(value); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    Ref<Mesh> mesh;
};

/// Draws a mesh bent by its bones. Where a bone is missing, its vertices stay as modelled, on this node.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    const List<Handle<Node>>& Bones() const { return bones; }
    void SetBones(List<Handle<Node>> values) { bones = std::move(values); }

    /// From the mesh's space to the world, for the vertices of one bone.
    Mat4 SkinMatrix(int bone) const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    const Node* BoneAt(int bone) const;

    List<Handle<Node>> bones;
};

/// A soft round shadow, flat on the ground at its node.
class BlobShadow : public Renderable {
public:
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void Describe(Fields& fields) override;

    float radius = 0.5F;
    Color color{0.12F, 0.14F, 0.24F, 0.42F};
};

}  // namespace wm
