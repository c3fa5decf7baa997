/*
 * Casts the four corners of a box-shaped view onto a plane just above the ground and makes a
 * textured quad of where they land. Start and LateUpdate run the same fit, so the quad follows the
 * node and its fields as they change. Corners are kept in the node's own space, and the mesh is
 * remade only when they differ.
 */
#include "engine/render/projector.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

// Above the ground, so that the two never fight over their pixels.
constexpr float kLift = 0.03F;

constexpr std::array<Vec2, 4> kViewCorners{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};

}  // namespace

WM_COMPONENT(Projector);

void Projector::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields.Add("orthographicSize", orthographicSize);
    fields.Add("aspectRatio", aspectRatio);
    fields.Add("near", nearClipPlane);
    fields.Add("far", farClipPlane);
}

void Projector::Start() {
    Fit();
}

void Projector::LateUpdate() {
    Fit();
}

void Projector::Fit() {
    const Vec2 half(orthographicSize * aspectRatio, orthographicSize);
    const Vec3 along = node->Forward();
    std::array<Vec3, 4> reached{};
    // A level view never meets the ground, and would divide by zero below.
    bool lies = along.y != 0;
    for (std::size_t corner = 0; corner < kViewCorners.size() && lies; ++corner) {
        const Vec3 start =
            node->Position() + node->Rotation() * Vec3((kViewCorners[corner] * 2.0F - 1.0F) * half, 0);
        const float distance = (kLift - start.y) / along.y;
        lies = distance >= nearClipPlane && distance <= farClipPlane;
        reached[corner] = node->InverseTransformPoint(start + along * distance);
    }
    if (!lies) {
        SetSharedMesh(nullptr);
        return;
    }
    // Dropping the mesh leaves the old corners behind, so without the mesh test a quad would not
    // come back at the same place.
    if (SharedMesh() && reached == corners) {
        return;
    }
    corners = reached;
    Mesh::Data quad;
    for (std::size_t corner = 0; corner < kViewCorners.size(); ++corner) {
        quad.vertices.push_back({.position = corners[corner], .uv = kViewCorners[corner]});
    }
    quad.indices = {0, 1, 2, 0, 2, 3};
    SetSharedMesh(MakeRef<Mesh>(std::move(quad)));
}

}  // namespace wm
