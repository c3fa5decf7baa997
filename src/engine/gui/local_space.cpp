/*
 * Computes transforms between nodes by climbing from both to their nearest shared ancestor, then
 * going up from one and, by an inverse, down to the other.
 */
#include "engine/gui/local_space.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/node.h"

namespace wm {
namespace {

Mat4 TransformUpTo(const Node& node, const Node* ancestor) {
    Mat4 transform(1);
    for (const Node* at = &node; at != ancestor; at = at->Parent().Get()) {
        // Each parent's matrix goes on the left, so it applies after those below it. A null
        // ancestor means climbing past the root.
        transform = LocalMatrix(*at) * transform;
    }
    return transform;
}

const Node* SharedAncestor(const Node& a, const Node& b) {
    for (const Node* aboveB = &b; aboveB; aboveB = aboveB->Parent().Get()) {
        for (const Node* aboveA = &a; aboveA; aboveA = aboveA->Parent().Get()) {
            if (aboveA == aboveB) {
                return aboveA;
            }
        }
    }
    // In separate trees both climbs then run to their roots.
    return nullptr;
}

}  // namespace

Mat4 LocalMatrix(const Node& node) {
    return glm::scale(glm::translate(Mat4(1), node.LocalPosition()) * glm::mat4_cast(node.LocalRotation()),
                      node.LocalScale());
}

Mat4 TransformBetween(const Node& from, const Node& to) {
    const Node* shared = SharedAncestor(from, to);
    const Mat4 up = TransformUpTo(from, shared);
    if (shared == &to) {
        return up;
    }
    const Mat4 down = TransformUpTo(to, shared);
    // A scale of 0 below the shared ancestor has no inverse; the zero matrix avoids dividing by
    // it.
    return glm::determinant(down) == 0 ? Mat4(0) : glm::inverse(down) * up;
}

}  // namespace wm
