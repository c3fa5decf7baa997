#include "engine/render/vertex_buffer.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "engine/render/renderer.h"

namespace wm {

VertexBuffer::VertexBuffer(std::size_t stride, std::vector<VertexAttribute> attributes, Usage usage)
    : stride(stride), attributes(std::move(attributes)), usage(usage) {}

void VertexBuffer::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const bool isNew = !vertexArray.Exists();
    const GLenum hint = usage == Usage::Static ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    glBindVertexArray(vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexStore.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), hint);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexStore.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 hint);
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
    glBindVertexArray(vertexArray.Get());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++Renderer::Stats().drawCalls;
    Renderer::Stats().triangles += count / 3;
}

}  // namespace wm
