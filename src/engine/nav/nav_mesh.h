#pragma once

#include <cstdint>
#include <optional>

#include "engine/nav/nav_mesh_data.h"
#include "engine/scene/component.h"

namespace wm {

/// Keeps a mesh in use until it is removed or destroyed.
class NavMeshDataInstance {
public:
    NavMeshDataInstance() = default;
    NavMeshDataInstance(const NavMeshDataInstance&) = delete;
    NavMeshDataInstance& operator=(const NavMeshDataInstance&) = delete;
    ~NavMeshDataInstance() { Remove(); }

    /// Puts `value` in use, in place of what this held.
    void Add(Ref<NavMeshData> value);
    void Remove();

private:
    Ref<NavMeshData> data;
};

/// Puts a scene's own mesh in use while it is enabled.
class NavMeshSurface : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnEnable() override { instance.Add(data); }
    void OnDisable() override { instance.Remove(); }

private:
    Ref<NavMeshData> data;
    NavMeshDataInstance instance;
};

/// Questions to the meshes in use. The newest mesh that has an answer gives it.
namespace NavMesh {

/// The nearest point of the mesh, if one is within that distance.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

/// False, leaving no corners, when either end is farther from the mesh than `NavMeshData::kReach`.
bool CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path);

/// Where a step towards `to` ends, sliding along the mesh's edge. Empty when `from` is off the mesh.
std::optional<Vec3> Slide(Vec3 from, Vec3 to);

/// Where a straight walk is stopped; empty when it arrives.
std::optional<Vec3> Raycast(Vec3 from, Vec3 to);

/// Changes whenever a mesh is added or removed.
std::uint32_t Version();

}  // namespace NavMesh

}  // namespace wm
