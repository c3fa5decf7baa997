/*
 * Checks, measures and uploads triangle meshes, and joins several into one. The constructor
 * settles the sub-meshes, validates the data and only then measures it, since measuring trusts the
 * joints as indices. The vertices and indices stay in `data` until the first call of Buffer moves
 * them to the graphics device; after that ReadData fetches them back, while sub-meshes, bind
 * poses, counts and bounds remain at hand.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/render/vertex_buffer.h"

namespace wm {
namespace {

constexpr int kJointsPerVertex = 4;

}  // namespace

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

// An empty box changes nothing, because its min is the largest float and its max the lowest.
void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box has no meaningful centre or size to transform, so it stays empty.
    if (IsEmpty()) {
        return {};
    }
    const Vec3 half = Size() * 0.5F;
    const Vec3 center(matrix * Vec4(Center(), 1));
    // The absolute columns give the furthest that any corner reaches along each axis. A quarter
    // turn about z makes a half size of 2, 1, 0 into 1, 2, 0. The new box encloses the turned one
    // and may be larger than its contents need.
    const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y +
                     glm::abs(matrix[2]) * half.z);
    return {center - reach, center + reach};
}

Mesh::Mesh(Data source) : data(std::move(source)) {
    // Added before validation, so that a mesh without sub-meshes also has its index count checked
    // for whole triangles.
    if (data.subMeshes.empty()) {
        data.subMeshes.push_back({0, static_cast<int>(data.indices.size())});
    }
    Validate();
    Measure();
    // Counted now, because Buffer empties both vectors later.
    vertexCount = static_cast<int>(data.vertices.size());
    indexCount = static_cast<int>(data.indices.size());
}

void Mesh::Validate() const {
    if (data.bindPoses.size() > kMaxBones) {
        throw Error(Format("A mesh has more than {0} bones", kMaxBones));
    }
    if (std::ranges::any_of(data.indices, [this](std::uint32_t at) { return at >= data.vertices.size(); })) {
        throw Error("A triangle names a vertex that the mesh lacks");
    }
    for (const auto [first, count] : data.subMeshes) {
        // `first` is known not to be negative here, and subtracting it from the size avoids the
        // overflow that first + count could run into.
        if (first < 0 || count < 0 || count % 3 != 0 || count > std::ssize(data.indices) - first) {
            throw Error("A sub-mesh is not a run of whole triangles");
        }
    }
    for (const MeshVertex& vertex : data.vertices) {
        if (!IsFinite(vertex.position)) {
            throw Error("A vertex is not finite");
        }
        // All four joints must be in range, even those of zero weight. A rigid mesh has no bones,
        // so its joints are not looked at.
        if (!data.bindPoses.empty() && std::ranges::max(vertex.joints) >= data.bindPoses.size()) {
            throw Error("A vertex names a bone that the mesh lacks");
        }
    }
}

std::size_t Mesh::Bytes() const {
    return static_cast<std::size_t>(vertexCount) * sizeof(MeshVertex) +
           static_cast<std::size_t>(indexCount) * sizeof(std::uint32_t);
}

void Mesh::Measure() {
    // A length is never negative, so -1 marks a bone that moves no vertex, and the first one that
    // it moves replaces it.
    boneReaches.assign(data.bindPoses.size(), -1);
    for (const MeshVertex& vertex : data.vertices) {
        bounds.Include(vertex.position);
        for (int slot = 0; slot < kJointsPerVertex && !boneReaches.empty(); ++slot) {
            if (vertex.weights[slot] > 0) {
                const int bone = vertex.joints[slot];
                // The bind pose takes the vertex into the bone's own space, where its length is
                // the distance from the bone.
                const Vec3 offset(data.bindPoses[bone] * Vec4(vertex.position, 1));
                boneReaches[bone] = std::max(boneReaches[bone], glm::length(offset));
            }
        }
    }
}

VertexBuffer& Mesh::Buffer() const {
    using enum VertexAttribute::Type;
    if (!buffer) {
        std::vector<VertexAttribute> attributes{{0, 3, Float, offsetof(MeshVertex, position)},
                                                {1, 3, Float, offsetof(MeshVertex, normal)},
                                                {2, 2, Float, offsetof(MeshVertex, uv)},
                                                {3, 4, NormalizedByte, offsetof(MeshVertex, color)},
                                                {4, 4, Byte, offsetof(MeshVertex, joints)},
                                                {5, 4, Float, offsetof(MeshVertex, weights)}};
        buffer = std::make_shared<VertexBuffer>(sizeof(MeshVertex), std::move(attributes));
        buffer->Upload(std::as_bytes(std::span(data.vertices)), data.indices);
        // Done only after the upload has read them. From here HeldData returns null and ReadData
        // goes to the buffer.
        data.vertices = {};
        data.indices = {};
    }
    return *buffer;
}

Mesh::Data Mesh::ReadData() const {
    if (!buffer) {
        return data;
    }
    Data copy = data;
    // The copied vectors are empty by now, so they are sized from the stored counts to give
    // ReadBack its room.
    copy.vertices.resize(vertexCount);
    copy.indices.resize(indexCount);
    buffer->ReadBack(std::as_writable_bytes(std::span(copy.vertices)), copy.indices);
    return copy;
}

Ref<Mesh> CombineMeshes(const List<CombineInstance>& entries) {
    Mesh::Data combined;
    // Sized once: an outfit's parts are combined while its window opens. A part that was never drawn, as
    // one freshly read, is read where it is; only one on the device is copied back.
    std::vector<Mesh::Data> readBack;
    // The parts point into it.
    readBack.reserve(entries.size());
    std::vector<const Mesh::Data*> parts;
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (const CombineInstance& entry : entries) {
        const Mesh::Data* held = entry.mesh->HeldData();
        // A held part is pointed to inside its mesh, which the entry keeps alive; nothing in this
        // function calls Buffer, which would empty it.
        const Mesh::Data& part =
            *parts.emplace_back(held ? held : &readBack.emplace_back(entry.mesh->ReadData()));
        vertexCount += part.vertices.size();
        indexCount += static_cast<std::size_t>(part.subMeshes[entry.subMeshIndex].indexCount);
    }
    combined.vertices.reserve(vertexCount);
    combined.indices.reserve(indexCount);
    for (std::size_t which = 0; which < parts.size(); ++which) {
        const CombineInstance& entry = entries[static_cast<int>(which)];
        const Mesh::Data& part = *parts[which];
        // Indices count from the part's own first vertex: after 100 vertices, index 5 of the next
        // part becomes 105.
        const auto firstVertex = static_cast<std::uint32_t>(combined.vertices.size());
        for (MeshVertex vertex : part.vertices) {
            // With a rectangle from 0.5, 0 to 1, 0.5, the coordinate 0.5, 0.5 lands on 0.75, 0.25.
            vertex.uv = entry.uvRect.min + vertex.uv * entry.uvRect.Size();
            for (std::uint8_t& joint : vertex.joints) {
                // After parts with 20 bones, joint 3 becomes 23. Should the bones exceed what a
                // byte can name, the constructor at the end throws.
                joint = static_cast<std::uint8_t>(joint + combined.bindPoses.size());
            }
            combined.vertices.push_back(vertex);
        }
        // All the part's vertices were copied, so the indices of this one sub-mesh need only the
        // shift.
        const Mesh::SubMesh run = part.subMeshes[entry.subMeshIndex];
        for (int index = 0; index < run.indexCount; ++index) {
            combined.indices.push_back(firstVertex + part.indices[run.firstIndex + index]);
        }
        // Added after the vertices, whose joints were shifted by the number of bones before this
        // part.
        combined.bindPoses.insert(combined.bindPoses.end(), part.bindPoses.begin(), part.bindPoses.end());
    }
    // No sub-mesh is given, so the constructor makes a single one of all the indices.
    return MakeRef<Mesh>(std::move(combined));
}

}  // namespace wm
