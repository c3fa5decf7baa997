/*
 * Rasterises a shape on the processor. Draw turns and scales its own copy of the shape into sample
 * coordinates, Canvas fills the triangles against a depth buffer, and Resolve averages blocks of
 * samples into pixels. The outline is found from the alpha of the samples, so it has to be added
 * after the last triangle and before Resolve. Larger z is nearer to the viewer throughout.
 */
#include "packer/art/raster.h"

#include <stb/stb_image_write.h>

#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/render/packed_image.h"
#include "packer/art/primitives.h"

namespace wm::art {
namespace {

constexpr int kSamplesAcross = 3;
constexpr float kFittedMargin = 1.08f;
constexpr int kOutlineDirections = 12;
// Close to unit length, so its dot product with a unit normal is nearly the cosine that the limits
// in Lit are meant for.
constexpr glm::vec3 kToLight{-0.39f, 0.66f, 0.64f};
constexpr glm::vec3 kLitTint{1.04f, 1.02f, 0.98f};
constexpr glm::vec3 kShadeTint{0.74f, 0.69f, 0.80f};
constexpr glm::vec3 kRimLight{0.10f, 0.08f, 0.05f};
constexpr glm::vec4 kOutlineColor{0.29f, 0.20f, 0.17f, 1};

// The viewer looks along z, so 1 - normal.z grows towards the silhouette and brings in the rim
// light once normal.z falls below 0.45. The alpha is 1 whatever the shape's colour says, so each
// sample is either covered or clear.
glm::vec4 Lit(glm::vec3 color, glm::vec3 normal) {
    const float light = glm::smoothstep(-0.15f, 0.75f, glm::dot(normal, kToLight));
    const float rim = glm::smoothstep(0.55f, 1.0f, 1 - normal.z);
    return {glm::min(color * glm::mix(kShadeTint, kLitTint, light) + rim * kRimLight, 1.0f), 1};
}

// The samples of a picture, with y up. Shapes come in its coordinates.
class Canvas {
public:
    explicit Canvas(int size)
        : size(size),
          colors(static_cast<size_t>(size * size), glm::vec4(0)),
          depths(colors.size(), std::numeric_limits<float>::lowest()) {}

    void Fill(const Vertex& a, const Vertex& b, const Vertex& c) {
        // The triangle's box is cut to the canvas; one that lies wholly outside leaves an empty
        // range.
        const glm::ivec2 low =
            glm::max(glm::ivec2(glm::min(a.position, glm::min(b.position, c.position))), 0);
        const glm::ivec2 high =
            glm::min(glm::ivec2(glm::max(a.position, glm::max(b.position, c.position))), size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const auto share = Barycentric(a.position, b.position, c.position, glm::vec2(x, y) + 0.5f);
                if (!share) {
                    // Having no weights depends on the triangle alone, not on the point, so a
                    // triangle seen from behind or edge-on is finished here.
                    return;
                }
                const float depth = glm::dot(*share, glm::vec3(a.position.z, b.position.z, c.position.z));
                // A negative weight means that the sample is outside. At equal depth the later
                // triangle wins.
                if (glm::any(glm::lessThan(*share, glm::vec3(0))) || depth < depths[Index({x, y})]) {
                    continue;
                }
                depths[Index({x, y})] = depth;
                colors[Index({x, y})] = Lit(glm::mat3x4(a.color, b.color, c.color) * *share,
                                            glm::normalize(glm::mat3(a.normal, b.normal, c.normal) * *share));
            }
        }
    }

    // Colours each clear sample that has a covered one at `width` in one of twelve directions.
    void AddOutline(float width) {
        // Tests read this copy, so that fresh outline samples do not grow an outline of their own.
        const std::vector<glm::vec4> plain = colors;
        for (const glm::vec2 offset : Oval(glm::vec2(width), kOutlineDirections)) {
            const glm::ivec2 step(glm::round(offset));
            // The limits keep the shifted sample on the canvas: a step of -6 starts at 6.
            for (int y = std::max(0, -step.y); y < std::min(size, size - step.y); ++y) {
                for (int x = std::max(0, -step.x); x < std::min(size, size - step.x); ++x) {
                    if (plain[Index({x, y})].a == 0 && plain[Index(glm::ivec2(x, y) + step)].a > 0) {
                        colors[Index({x, y})] = kOutlineColor;
                    }
                }
            }
        }
    }

    Picture Resolve() const {
        Picture picture{size / kSamplesAcross, size / kSamplesAcross, {}};
        for (int y = picture.height - 1; y >= 0; --y) {
            for (int x = 0; x < picture.width; ++x) {
                // Adding a half makes the cut to whole bytes round to the nearest: 0.5 becomes
                // 128, and 1 still ends at 255.
                picture.pixels.emplace_back(Average(glm::ivec2(x, y) * kSamplesAcross) * 255.0f + 0.5f);
            }
        }
        return picture;
    }

private:
    size_t Index(glm::ivec2 sample) const { return static_cast<size_t>(sample.y * size + sample.x); }

    // Clear samples are all zeros, so dividing by the summed alpha averages the covered ones
    // alone. With 3 of 9 covered, the colour is the mean of those 3 and the alpha is 1/3.
    glm::vec4 Average(glm::ivec2 corner) const {
        constexpr int kSamples = kSamplesAcross * kSamplesAcross;
        glm::vec4 sum(0);
        for (int i = 0; i < kSamples; ++i) {
            sum += colors[Index(corner + glm::ivec2(i % kSamplesAcross, i / kSamplesAcross))];
        }
        // Clear pixels keep the outline's colour, which is what filtering bleeds into the edge.
        return {sum.a > 0 ? glm::vec3(sum) / sum.a : glm::vec3(kOutlineColor), sum.a / kSamples};
    }

    // The order matters: members are initialised as declared, and `depths` takes its size from
    // `colors`.
    int size;
    std::vector<glm::vec4> colors;
    std::vector<float> depths;
};

}  // namespace

std::string Picture::EncodePng() const {
    std::string png;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes),
                                                  static_cast<size_t>(count));
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4)) {
        throw std::runtime_error("cannot encode a picture");
    }
    return png;
}

std::string Picture::EncodePacked() const {
    Image image{width, height, {}};
    image.pixels.resize(pixels.size() * sizeof(glm::u8vec4));
    std::memcpy(image.pixels.data(), pixels.data(), image.pixels.size());
    return PackedImage::Encode(image);
}

Picture Draw(Shape shape, const Shot& shot) {
    shape.Move(-shot.centre).Rotate({0, shot.yaw, 0}).Rotate({shot.pitch, 0, 0});
    float span = shot.span;
    // The fit is measured after turning and centres the shape afresh, so the shot's own centre has
    // no effect here.
    if (span <= 0) {
        const Bounds bounds = shape.Measure();
        shape.Move(-bounds.Center());
        span = std::max(bounds.Size().x, bounds.Size().y) * kFittedMargin;
    }
    const int size = shot.pixels * kSamplesAcross;
    for (Vertex& vertex : shape.vertices) {
        // With span 2 and 128 pixels, x from -1 to 1 becomes 0 to 384 samples. Depth is scaled
        // alike, which keeps its order.
        vertex.position = (vertex.position / span + 0.5f) * static_cast<float>(size);
    }
    Canvas canvas(size);
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        canvas.Fill(shape.vertices[shape.indices[i]], shape.vertices[shape.indices[i + 1]],
                    shape.vertices[shape.indices[i + 2]]);
    }
    if (shot.outline > 0) {
        canvas.AddOutline(shot.outline * kSamplesAcross);
    }
    return canvas.Resolve();
}

// Each weight is the area of the part opposite its corner over the whole. For (0, 0), (1, 0), (0,
// 1) the point (0.25, 0.25) gives 0.5, 0.25, 0.25.
std::optional<glm::vec3> Barycentric(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 point) {
    const auto cross = [](glm::vec2 u, glm::vec2 v) { return u.x * v.y - u.y * v.x; };
    const float area = cross(b - a, c - a);
    if (area <= 0) {
        return std::nullopt;
    }
    return glm::vec3(cross(b - point, c - point), cross(c - point, a - point), cross(a - point, b - point)) /
           area;
}

}  // namespace wm::art
