/*
 * Drapes a flat shape over a surface, vertex by vertex. The surface is first brought into the
 * decal's frame, so that each lookup is a test in xy with z as height, and the finished shape is
 * moved back out through the same frame.
 */
#include "packer/art/decal.h"

#include <optional>
#include <stdexcept>

#include "packer/art/raster.h"

namespace wm::art {
namespace {

// Lets a point that lies on an edge belong to either triangle.
constexpr float kEdgeTolerance = -1e-4f;

// Tries each triangle that covers the point in xy and keeps the highest hit; empty when none does.
std::optional<Vertex> Outermost(const Shape& surface, glm::vec2 point) {
    std::optional<Vertex> best;
    for (size_t i = 0; i < surface.indices.size(); i += 3) {
        const Vertex& a = surface.vertices[surface.indices[i]];
        const Vertex& b = surface.vertices[surface.indices[i + 1]];
        const Vertex& c = surface.vertices[surface.indices[i + 2]];
        const auto share = Barycentric(a.position, b.position, c.position, point);
        if (!share || glm::any(glm::lessThan(*share, glm::vec3(kEdgeTolerance)))) {
            continue;
        }
        const glm::vec3 position = glm::mat3(a.position, b.position, c.position) * *share;
        if (!best || position.z > best->position.z) {
            // Bone indices cannot be interpolated, so the skin comes from the corner with the
            // largest share: (0.2, 0.5, 0.3) picks b. Position and normal are blended.
            best = share->x > glm::max(share->y, share->z) ? a : (share->y > share->z ? b : c);
            best->position = position;
            best->normal = glm::normalize(glm::mat3(a.normal, b.normal, c.normal) * *share);
        }
    }
    return best;
}

}  // namespace

Shape Decal(Shape flat, const glm::mat4& frame, const Shape& surface, float lift) {
    Shape local = surface;
    local.Transform(glm::inverse(frame));
    for (Vertex& vertex : flat.vertices) {
        const std::optional<Vertex> hit = Outermost(local, vertex.position);
        if (!hit) {
            throw std::runtime_error("a decal reaches over the edge of its surface");
        }
        // Raises more on a slope to keep the gap along the normal: a lift of 0.1 at normal z 0.8
        // becomes 0.125. The floor of 0.5 limits this to twice the lift.
        vertex.position = hit->position + glm::vec3(0, 0, lift / glm::max(hit->normal.z, 0.5f));
        vertex.normal = hit->normal;
        vertex.skin = hit->skin;
    }
    return flat.Transform(frame);
}

}  // namespace wm::art
