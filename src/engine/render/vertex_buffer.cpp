#include "engine/render/vertex_buffer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "engine/render/renderer.h"

namespace wm {
namespace {

// The driver takes new storage for each upload and frees the old. Handed in steps, a GUI batch a few quads
// longer than the last takes back storage of the size that it freed, rather than fresh pages of the heap,
// each of which faults as it is first written. Storage beyond the heap's threshold for mapping is mapped
// afresh whatever its size, and a store of one step or less fits the heap's small holes: both are left
// exact.
constexpr std::size_t kSmallestStep = 4096;
constexpr std::size_t kStepsPerDoubling = 8;
constexpr std::size_t kMostStepped = 256 * 1024;

std::size_t SteppedSize(std::size_t bytes) {
    const std::size_t step = std::max(kSmallestStep, std::bit_ceil(bytes) / kStepsPerDoubling);
    return (bytes + step - 1) / step * step;
}

void Fill(GLenum target, GLuint store, std::span<const std::byte> bytes, GLenum hint) {
    glBindBuffer(target, store);
    const std::size_t stepped = SteppedSize(bytes.size());
    if (hint != GL_DYNAMIC_DRAW || bytes.size() <= kSmallestStep || stepped == bytes.size() ||
        stepped > kMostStepped) {
        glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), hint);
        return;
    }
    // Shared by every buffer, so it holds no more than the largest upload stepped. What lies past the
    // bytes is never drawn.
    static std::vector<std::byte>& padded = *new std::vector<std::byte>;
    if (padded.size() < stepped) {
        padded.resize(stepped);
    }
    std::ranges::copy(bytes, padded.begin());
    glBufferData(target, static_cast<GLsizeiptr>(stepped), padded.data(), hint);
}

}  // namespace

VertexBuffer::VertexBuffer(std::size_t stride, std::vector<VertexAttribute> attributes, Usage usage)
    : stride(stride), attributes(std::move(attributes)), usage(usage) {}

void VertexBuffer::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const bool isNew = !vertexArray.Exists();
    const GLenum hint = usage == Usage::Static ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    glBindVertexArray(vertexArray.Get());
    Fill(GL_ARRAY_BUFFER, vertexStore.Get(), vertices, hint);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexStore.Get(), std::as_bytes(indices), hint);
    if (isNew) {
        DescribeAttributes();
    }
    indexCount = static_cast<int>(indices.size());
    ++Renderer::Stats().bufferUploads;
}

void VertexBuffer::ReadBack(std::span<std::byte> vertices, std::span<std::uint32_t> indices) {
    // The indices belong to the vertex array, which must be bound before them.
    glBindVertexArray(vertexArray.Get());
    const auto read = [](GLenum target, GLuint object, std::span<std::byte> into) {
        if (into.empty()) {
            return;
        }
        glBindBuffer(target, object);
        const void* mapped =
            glMapBufferRange(target, 0, static_cast<GLsizeiptr>(into.size()), GL_MAP_READ_BIT);
        if (!mapped) {
            throw Error("The graphics device did not give a buffer back");
        }
        std::memcpy(into.data(), mapped, into.size());
        glUnmapBuffer(target);
    };
    read(GL_ARRAY_BUFFER, vertexStore.Get(), vertices);
    read(GL_ELEMENT_ARRAY_BUFFER, indexStore.Get(), std::as_writable_bytes(indices));
}

void VertexBuffer::DescribeAttributes() const {
    for (const VertexAttribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.components,
                              attribute.type == VertexAttribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.type == VertexAttribute::Type::NormalizedByte,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

void VertexBuffer::Draw(int firstIndex, int count) {
    if (count <= 0) {
        return;
    }
    Gl::DrawPutOff();
    glBindVertexArray(vertexArray.Get());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++Renderer::Stats().drawCalls;
    Renderer::Stats().triangles += count / 3;
}

}  // namespace wm
