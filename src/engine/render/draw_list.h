#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/particle_sprites.h"
#include "engine/render/renderable.h"

namespace wm {

class Camera;
class ReplacementShader;

/// Where a picture is taken from. Everything is drawn relative to the eye, so that it stays sharp far from
/// the world's origin.
struct DrawView {
    static DrawView Of(const Camera& camera);

    Mat4 eyeToClip;
    Vec3 eye;
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
    bool orthographic = true;
    bool hasSky = false;
    LightSettings light;
    float alpha = 1;

    /// The camera's, which outlive the list.
    const ReplacementShader* replacement = nullptr;
    std::string_view replacementTag;
};

/// A particle or a shadow in the world. `right` and `up` reach from its centre to its edges.
struct SpriteQuad {
    Vec3 center;
    Vec3 right;
    Vec3 up;
    ParticleSprite sprite = ParticleSprite::Glow;
    Color color;
    float additive = 0;
};

/// The draw calls of one view, culled, sorted and batched without touching the graphics device. It refers to
/// the renderers' meshes and materials, so it is good until they change. Reused, it allocates nothing.
class DrawList {
public:
    /// In the order of drawing. Shadows come before figures, so that they never darken their owners' feet.
    enum class Stage : int { Scenery, Shadows, Figures, Sky, Water, Transparent };

    /// A sub-mesh; without a mesh, the sky or a run of `QuadIndices`.
    struct Draw {
        Stage stage = Stage::Transparent;
        int sortingOrder = 0;
        float distance = 0;
        int sequence = 0;

        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        Texture* texture = nullptr;
        int firstIndex = 0;
        int indexCount = 0;

        /// To the eye's space.
        Mat4 transform;

        /// Where its bones begin in `BoneRows`, or -1.
        int firstBoneRow = -1;
    };

    /// The colour is premultiplied.
    struct QuadVertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };

    static constexpr int kRowsPerBone = 3;

    /// All that the camera sees.
    void Collect(const Camera& camera);

    // The same in steps.
    void Begin(const DrawView& newView);
    void Add(const Renderable& renderer);
    void Finish();

    // For `Renderable::Submit`.
    void AddMesh(const MeshRenderer& renderer, const Mat4& toWorld, int firstBoneRow = -1);
    void AddSkinnedMesh(const SkinnedMeshRenderer& renderer, const Mat4& toWorld);
    void AddShadow(SpriteQuad quad);

    /// A null texture stands for the built-in sprites.
    void BeginQuads(const Renderable& renderer, Texture* texture);
    void AddQuad(const SpriteQuad& quad);

    const DrawView& View() const { return view; }
    const std::vector<Draw>& Draws() const { return draws; }
    const std::vector<Vec4>& BoneRows() const { return boneRows; }
    const std::vector<QuadVertex>& QuadVertices() const { return quadVertices; }
    const std::vector<std::uint32_t>& QuadIndices() const { return quadIndices; }

private:
    bool IsInView(const Bounds& bounds) const;
    Mat4 ToEyeSpace(Mat4 toWorld) const;
    Draw& NewDraw(Stage stage, int sortingOrder);
    void BeginRun(Stage stage, int sortingOrder, Texture* texture);
    void AppendRun(const Draw& run);

    DrawView view;
    std::array<Vec4, 6> planes;

    // Of the renderer that is being added.
    float distance = 0;

    std::vector<Draw> unsorted;
    std::vector<Draw> draws;
    std::vector<Vec4> boneRows;
    std::vector<QuadVertex> quadVertices;
    std::vector<std::uint32_t> quadIndices;
};

}  // namespace wm
