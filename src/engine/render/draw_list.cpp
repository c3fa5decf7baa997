/*
 * Turns what a camera sees into sorted draw calls. `Begin` empties the lists and derives the
 * culling planes, `Add` culls a renderer and has it submit itself through the mesh, shadow and
 * quad methods, and `Finish` sorts the draws and merges neighbouring runs of quads. In between,
 * draws wait in `unsorted`, and `distance` carries the current renderer's depth from `Add` to
 * `NewDraw`. Positions are stored relative to the eye, so the view's matrix holds no translation.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/quaternion.hpp>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/render/replacement_shader.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

constexpr int kCornersPerQuad = 4;
constexpr int kIndicesPerQuad = 6;
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<int, kIndicesPerQuad> kQuadCorners{0, 1, 2, 0, 2, 3};

// Each skin starts on a multiple of 256 bytes, the most that a device demands of a uniform buffer's offset.
constexpr std::size_t kBoneRowAlignment = 16;

// How far a shadow slides towards the eye, in radii: it looks the same, but no longer sinks into a slope.
constexpr float kShadowPull = 0.7F;

const Material& MaterialAt(const Renderable& renderer, int index) {
    static const Material plain;
    const List<Ref<Material>>& materials = renderer.SharedMaterials();
    // Surplus sub-meshes share the last material: with two materials, sub-mesh 3 takes material 1.
    // Without materials the index is -1, and that, like an empty slot, gives the plain one.
    const int used = std::min(index, materials.Count() - 1);
    return used >= 0 && materials[used] ? *materials[used] : plain;
}

DrawList::Stage StageOf(const Material& material, bool skinned, float alpha) {
    using enum DrawList::Stage;
    // A view that is itself faded moves even solid materials among the transparent ones.
    if (material.IsTransparent() || alpha < 1) {
        return material.GetShading() == Shading::Water ? Water : Transparent;
    }
    return skinned ? Figures : Scenery;
}

// Solid things go from front to back, so that hidden pixels are never shaded; the rest from back to front.
auto OrderOf(const DrawList::Draw& draw) {
    const bool solid = draw.stage < DrawList::Stage::Sky;
    // The sorting order outranks distance. The sequence settles ties, because the sort in `Finish`
    // is not a stable one.
    return std::tuple(draw.stage, draw.sortingOrder, solid ? draw.distance : -draw.distance, draw.sequence);
}

// A shorter sight brings the fog's end closer, and what lies wholly in the fog is not drawn. The fog starts
// no nearer than halfway to its end, so that the figures close by stay clear.
void ShortenSight(const Camera& camera, DrawView& view, const Quat& rotation) {
    const float reach = QualitySettings::Current().drawDistance;
    // With a reach of 0.5, fog from 100 to 300 now ends at 150 and starts at 75, and a far plane
    // of 300 comes in to 150.
    view.light.fogEnd *= reach;
    view.light.fogStart = std::min(view.light.fogStart, view.light.fogEnd / 2);
    const float farPlane = std::min(camera.farClipPlane, view.light.fogEnd);
    view.eyeToClip = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), camera.Aspect(),
                                           camera.nearClipPlane, farPlane) *
                     glm::mat4_cast(glm::inverse(rotation));
}

}  // namespace

DrawView DrawView::Of(const Camera& camera) {
    const Quat rotation = camera.GetNode()->Rotation();
    DrawView view;
    // The rotation alone, since `ToEyeSpace` and `AddQuad` have already subtracted the eye's
    // position.
    view.eyeToClip = camera.ProjectionMatrix() * glm::mat4_cast(glm::inverse(rotation));
    view.eye = camera.GetNode()->Position();
    view.right = rotation * kRight;
    view.up = rotation * kUp;
    view.forward = rotation * kForward;
    view.orthographic = camera.orthographic;
    view.hasSky = camera.clear == CameraClear::Sky;
    view.light = camera.Light();
    view.replacement = camera.replacementShader.Get();
    view.replacementTag = camera.replacementTag;
    // `ShortenSight` builds a perspective matrix, so an orthographic camera must not reach it.
    const bool seesTheWorld = view.hasSky && !camera.orthographic && !camera.targetTexture;
    if (seesTheWorld && QualitySettings::Current().drawDistance < 1) {
        ShortenSight(camera, view, rotation);
    }
    return view;
}

void DrawList::Collect(const Camera& camera) {
    Begin(DrawView::Of(camera));
    // Room for a draw, or a shadow's quad, of every renderer there is, and the sky: figures that walk into
    // sight, more of them at once than ever before, then take none in the frame.
    const std::size_t renderers = Renderable::All().size();
    unsorted.reserve(renderers + 1);
    draws.reserve(renderers + 1);
    quadVertices.reserve(static_cast<std::size_t>(kCornersPerQuad) * renderers);
    quadIndices.reserve(static_cast<std::size_t>(kIndicesPerQuad) * renderers);
    for (const Renderable* renderer : Renderable::All()) {
        if ((camera.cullingMask.bits & Layers::MaskOf(renderer->Layer())) != 0 && !renderer->IsInWindow()) {
            Add(*renderer);
        }
    }
    Finish();
}

void DrawList::Begin(const DrawView& newView) {
    view = newView;
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when its clip x, y and z lie between -w and w. Each pair of planes
        // states that for one axis, with the inside on the positive side. They are not normalised,
        // as only the sign is tested.
        planes[2 * axis] = glm::row(view.eyeToClip, 3) + glm::row(view.eyeToClip, axis);
        planes[2 * axis + 1] = glm::row(view.eyeToClip, 3) - glm::row(view.eyeToClip, axis);
    }
    unsorted.clear();
    draws.clear();
    boneRows.clear();
    quadVertices.clear();
    quadIndices.clear();
    if (view.hasSky) {
        // Alone in its stage, so the `distance` left over from an earlier view does not affect its
        // place.
        NewDraw(Stage::Sky, 0);
    }
}

bool DrawList::IsInView(const Bounds& bounds) const {
    const Vec4 center(bounds.Center() - view.eye, 1);
    const Vec3 half = bounds.Size() * 0.5F;
    return !bounds.IsEmpty() && std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Adds the box's furthest reach towards the plane to its centre's value, so a box fails
        // only when it lies wholly outside one plane. With a normal of (0, 1, 0) and a half height
        // of 2, a centre 1.5 outside still passes. A box near a corner of the view may pass
        // without being visible.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

void DrawList::Add(const Renderable& renderer) {
    const Bounds bounds = renderer.WorldBounds();
    // Depth along the view's direction, not the straight distance. It must be set before `Submit`,
    // whose draws are sorted by it.
    distance = glm::dot(bounds.Center() - view.eye, view.forward);
    // A distance that is not a number would leave the sort without a valid order.
    if (IsInView(bounds) && std::isfinite(distance)) {
        renderer.Submit(*this);
    }
}

DrawList::Draw& DrawList::NewDraw(Stage stage, int sortingOrder) {
    // The reference holds until the next draw is added, which may move the vector's contents.
    Draw& draw = unsorted.emplace_back();
    draw.stage = stage;
    draw.sortingOrder = sortingOrder;
    draw.distance = distance;
    draw.sequence = static_cast<int>(unsorted.size());
    return draw;
}

Mat4 DrawList::ToEyeSpace(Mat4 toWorld) const {
    // The last column is the translation: an object at x 10002 seen from 10000 ends up at 2, where
    // a float is far finer.
    toWorld[3] -= Vec4(view.eye, 0);
    return toWorld;
}

void DrawList::AddMesh(const MeshRenderer& renderer, const Mat4& toWorld, int firstBoneRow) {
    // The renderer must have a mesh by now.
    const Mesh& mesh = *renderer.SharedMesh();
    for (int index = 0; index < mesh.SubMeshCount(); ++index) {
        const Material* material = &MaterialAt(renderer, index);
        if (view.replacement) {
            material = view.replacement->RuleFor(*material, view.replacementTag);
            // No rule for this material means that the sub-mesh is left out of the picture.
            if (!material) {
                continue;
            }
        }
        Draw& draw = NewDraw(StageOf(*material, firstBoneRow >= 0, view.alpha), renderer.SortingOrder());
        draw.mesh = &mesh;
        draw.material = material;
        draw.texture = material->mainTexture.Get();
        draw.firstIndex = mesh.SubMeshes()[index].firstIndex;
        draw.indexCount = mesh.SubMeshes()[index].indexCount;
        draw.transform = ToEyeSpace(toWorld);
        draw.firstBoneRow = firstBoneRow;
    }
}

void DrawList::AddSkinnedMesh(const SkinnedMeshRenderer& renderer, const Mat4& toWorld) {
    const int boneCount = static_cast<int>(renderer.SharedMesh()->BindPoses().size());
    // Before the rows are added, because the current size of `boneRows` is where this skin will
    // begin. A mesh without bind poses gets -1 and is drawn as scenery.
    AddMesh(renderer, toWorld, boneCount > 0 ? static_cast<int>(boneRows.size()) : -1);
    for (int bone = 0; bone < boneCount; ++bone) {
        const Mat4 skin = ToEyeSpace(renderer.SkinMatrix(bone));
        // Three rows are enough, as the fourth row of an affine matrix is 0, 0, 0, 1.
        for (int row = 0; row < kRowsPerBone; ++row) {
            boneRows.push_back(glm::row(skin, row));
        }
    }
    // Rounds up to whole blocks of 16 rows, 16 bytes each: 20 bones make 60 rows, padded to 64.
    boneRows.resize((boneRows.size() + kBoneRowAlignment - 1) / kBoneRowAlignment * kBoneRowAlignment);
}

// Quads have no material to match a replacement's rules.
void DrawList::AddShadow(SpriteQuad quad) {
    if (view.replacement) {
        return;
    }
    const float pull = glm::length(quad.right) * kShadowPull;
    if (view.orthographic) {
        quad.center -= view.forward * pull;
    } else if (distance > 2 * pull) {
        // Moving and shrinking by the same factor keeps the shadow's outline on screen. At a
        // distance of 10 a radius of 1 gives a pull of 0.7 and a factor of 0.93. The test above
        // keeps the factor over one half; closer shadows stay where they are.
        const float shrink = 1 - pull / distance;
        quad.center = view.eye + (quad.center - view.eye) * shrink;
        quad.right *= shrink;
        quad.up *= shrink;
    }
    BeginRun(Stage::Shadows, 0, nullptr);
    AddQuad(quad);
}

void DrawList::BeginQuads(const Renderable& renderer, Texture* texture) {
    if (view.replacement) {
        return;
    }
    // By the emitter, so that the layers of one effect keep their order as their particles move.
    const float emitterDistance = glm::dot(renderer.GetNode()->Position() - view.eye, view.forward);
    // Replaces the depth of the bounds' centre that `Add` measured, which remains the fallback.
    distance = std::isfinite(emitterDistance) ? emitterDistance : distance;
    BeginRun(Stage::Transparent, renderer.SortingOrder(), texture);
}

// Until `Finish`, a run counts as if the quads were to be drawn in the order they came.
void DrawList::BeginRun(Stage stage, int sortingOrder, Texture* texture) {
    Draw& run = NewDraw(stage, sortingOrder);
    run.texture = texture;
    // Counted as six indices for every four vertices: after 8 vertices, a run starts at index 12.
    run.firstIndex = static_cast<int>(quadVertices.size()) / kCornersPerQuad * kIndicesPerQuad;
}

void DrawList::AddQuad(const SpriteQuad& quad) {
    if (view.replacement) {
        return;
    }
    // Quads join the newest draw, so no other draw may be added between `BeginQuads` and the last
    // of its quads.
    Draw& run = unsorted.back();
    // A texture of its own is shown whole; otherwise the quad takes its sprite's part of the
    // built-in ones.
    const Rect uv = run.texture ? Rect{{0, 0}, {1, 1}} : ParticleSprites::UvOf(quad.sprite);
    // `additive` lowers alpha but not colour: at 1, a red of 1 with an alpha of 0.5 becomes red
    // 0.5 and alpha 0, which premultiplied blending simply adds to what is behind.
    const Vec4 color = Vec4(Vec3(quad.color.ToVec4()), 1 - quad.additive) * (quad.color.a * view.alpha);
    const Vec3 center = quad.center - view.eye;
    // Lower left, upper left, upper right, lower right: the order that `kQuadCorners` counts on.
    quadVertices.push_back({center - quad.right - quad.up, uv.min, color});
    quadVertices.push_back({center - quad.right + quad.up, {uv.min.x, uv.max.y}, color});
    quadVertices.push_back({center + quad.right + quad.up, uv.max, color});
    quadVertices.push_back({center + quad.right - quad.up, {uv.max.x, uv.min.y}, color});
    run.indexCount += kIndicesPerQuad;
}

void DrawList::AppendRun(const Draw& run) {
    const Draw* last = draws.empty() ? nullptr : &draws.back();
    // Only neighbours in the sorted order are merged, so a mesh between two runs keeps them apart
    // and the blending order holds. Sorting orders need no comparison, as the indices are appended
    // in sorted order anyway.
    if (!last || last->mesh || last->stage != run.stage || last->texture != run.texture) {
        draws.push_back(run);
        // From here on the draw refers to `quadIndices`; the run's own numbers were provisional.
        draws.back().firstIndex = static_cast<int>(quadIndices.size());
        draws.back().indexCount = 0;
    }
    for (int index = run.firstIndex; index < run.firstIndex + run.indexCount; ++index) {
        // Index 13 belongs to quad 2 and is its second corner index, so it becomes vertex 2 * 4 +
        // 1 = 9.
        quadIndices.push_back(index / kIndicesPerQuad * kCornersPerQuad +
                              kQuadCorners[index % kIndicesPerQuad]);
    }
    draws.back().indexCount += run.indexCount;
}

void DrawList::Finish() {
    // Sorting comes first, since it decides which runs become neighbours that `AppendRun` can
    // merge.
    std::ranges::sort(unsorted, {}, OrderOf);
    for (const Draw& draw : unsorted) {
        if (draw.mesh || draw.stage == Stage::Sky) {
            draws.push_back(draw);
        } else {
            AppendRun(draw);
        }
    }
}

}  // namespace wm
