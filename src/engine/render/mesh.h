#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace wm {

class VertexBuffer;

/// An axis-aligned box, empty until it takes in a point.
struct Bounds {
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5F; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point);
    void Include(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;

    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
};

struct MeshVertex {
    using Bytes = std::array<std::uint8_t, 4>;

    Vec3 position;
    Vec3 normal{0, 1, 0};

    /// From the texture's bottom left corner.
    Vec2 uv;
    Bytes color{255, 255, 255, 255};
    Bytes joints{};
    Vec4 weights{1, 0, 0, 0};
};

/// Triangles, clockwise when seen from the front. A mesh never changes: make another instead. Once its copy
/// is on the graphics device it keeps no other: under software drawing that copy is the game's own memory.
class Mesh {
public:
    static constexpr int kMaxBones = 256;

    /// A run of indices that is drawn with one material.
    struct SubMesh {
        int firstIndex = 0;
        int indexCount = 0;
    };

    struct Data {
        std::vector<MeshVertex> vertices;
        std::vector<std::uint32_t> indices;

        /// When empty, all the indices are one sub-mesh.
        List<SubMesh> subMeshes;

        /// From the mesh's space to each bone's. Empty for a rigid mesh.
        std::vector<Mat4> bindPoses;
    };

    /// Throws when an index, a sub-mesh or a joint is out of range, or a position is not finite.
    explicit Mesh(Data data);

    /// All of it, read back from the graphics device once the mesh has gone there.
    Data ReadData() const;

    /// Its own copy, until the mesh goes to the graphics device; then null.
    const Data* HeldData() const { return buffer ? nullptr : &data; }

    const List<SubMesh>& SubMeshes() const { return data.subMeshes; }
    const std::vector<Mat4>& BindPoses() const { return data.bindPoses; }
    int VertexCount() const { return vertexCount; }
    int SubMeshCount() const { return data.subMeshes.Count(); }
    const Bounds& GetBounds() const { return bounds; }

    /// What its vertices and indices take, here or on the graphics device.
    std::size_t Bytes() const;

    /// How far from each bone the vertices that it moves lie, in the bone's space; negative if there are
    /// none.
    const std::vector<float>& BoneReaches() const { return boneReaches; }

    /// The copy on the graphics device, made at the first call, which drops the mesh's own.
    VertexBuffer& Buffer() const;

private:
    void Validate() const;
    void Measure();

    mutable Data data;
    int vertexCount = 0;
    int indexCount = 0;
    Bounds bounds;
    std::vector<float> boneReaches;
    mutable std::shared_ptr<VertexBuffer> buffer;
};

/// One sub-mesh to combine, and the rectangle of an atlas into which its texture coordinates are mapped.
struct CombineInstance {
    Ref<Mesh> mesh;
    int subMeshIndex = 0;
    Rect uvRect{{0, 0}, {1, 1}};
};

/// One mesh with one sub-mesh. Its bones are those of all the entries, one entry after another.
Ref<Mesh> CombineMeshes(const List<CombineInstance>& entries);

}  // namespace wm
