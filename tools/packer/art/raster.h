#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "packer/art/shape.h"

// Draws shapes without a graphics card, for icons and portraits.
namespace wm::art {

// Rows from the top, alpha not premultiplied.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<glm::u8vec4> pixels;

    std::string EncodePng() const;
    // In the client's own form, which unpacks several times faster.
    std::string EncodePacked() const;
};

struct Shot {
    int pixels = 128;
    // How the shape is turned before it is seen from +z, without perspective.
    float yaw = 0;
    float pitch = 0;
    // The square that is shown. With `span` 0 it is fitted to the shape.
    glm::vec3 centre{0};
    float span = 0;
    // The line around the silhouette, in pixels.
    float outline = 0;
};

// A square picture with soft light and smooth edges, on a clear background.
Picture Draw(Shape shape, const Shot& shot);

// The weights of a triangle's corners at a point; none when the triangle is not counter-clockwise.
std::optional<glm::vec3> Barycentric(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 point);

}  // namespace wm::art
