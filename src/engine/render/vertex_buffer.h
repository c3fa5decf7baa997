#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl_state.h"

namespace wm {

/// One input of a vertex shader. All types arrive there as floats.
struct VertexAttribute {
    enum class Type : int { Float, Byte, NormalizedByte };

    int location = 0;
    int components = 0;
    Type type = Type::Float;
    std::size_t offset = 0;
};

/// Indexed triangles on the graphics card. It can be made at any time, but filled and drawn only in a pass.
class VertexBuffer {
public:
    enum class Usage : int { Static, Dynamic };

    VertexBuffer(std::size_t stride, std::vector<VertexAttribute> attributes, Usage usage = Usage::Static);

    /// `Upload(std::as_bytes(std::span(vertices)), indices)`
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    bool IsUploaded() const { return vertexArray.Exists(); }

    /// Copies what was uploaded into spans of its sizes.
    void ReadBack(std::span<std::byte> vertices, std::span<std::uint32_t> indices);

    void Draw() { Draw(0, indexCount); }
    void Draw(int firstIndex, int count);

private:
    void DescribeAttributes() const;

    std::size_t stride;
    std::vector<VertexAttribute> attributes;
    Usage usage;
    int indexCount = 0;
    GlName vertexArray{GlName::Kind::VertexArray};
    GlName vertexStore{GlName::Kind::Buffer};
    GlName indexStore{GlName::Kind::Buffer};
};

}  // namespace wm
