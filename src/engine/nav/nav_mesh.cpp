/*
 * Holds the meshes in use, newest first, and puts each question to them in that order until one
 * answers. Instances enter and withdraw their mesh here, and each change raises a version by which
 * agents notice that the ground under them may have changed.
 */
#include "engine/nav/nav_mesh.h"

#include "engine/scene/fields.h"

namespace wm {
namespace {

struct MeshesInUse {
    List<Ref<NavMeshData>> newestFirst;
    std::uint32_t version = 0;
};

// Never destroyed: singletons give their meshes back as the program exits.
MeshesInUse& Meshes() {
    static auto* meshes = new MeshesInUse;
    return *meshes;
}

}  // namespace

void NavMeshDataInstance::Add(Ref<NavMeshData> value) {
    // The old mesh goes even when the new one is null, which leaves this instance empty.
    Remove();
    data = std::move(value);
    if (data) {
        Meshes().newestFirst.Insert(0, data);
        ++Meshes().version;
    }
}

void NavMeshDataInstance::Remove() {
    if (data) {
        // Empties `data` as well, so a second call, such as the destructor's after OnDisable, does
        // nothing.
        Meshes().newestFirst.Remove(std::exchange(data, nullptr));
        ++Meshes().version;
    }
}

WM_COMPONENT(NavMeshSurface);

void NavMeshSurface::Describe(Fields& fields) {
    fields.Add("data", data);
}

void NavMeshSurface::OnFieldsChanged() {
    if (IsActiveAndEnabled()) {
        instance.Add(data);
    }
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) {
    for (const Ref<NavMeshData>& mesh : Meshes().newestFirst) {
        if (const auto nearest = mesh->Nearest(point, maxDistance)) {
            return nearest;
        }
    }
    return std::nullopt;
}

bool NavMesh::CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) {
    for (const Ref<NavMeshData>& mesh : Meshes().newestFirst) {
        // Both ends must be on the same mesh; no path leads from one mesh to another.
        if (mesh->FindPath(from, to, path)) {
            return true;
        }
    }
    path.corners.clear();
    path.status = NavMeshPathStatus::Invalid;
    return false;
}

std::optional<Vec3> NavMesh::Slide(Vec3 from, Vec3 to) {
    for (const Ref<NavMeshData>& mesh : Meshes().newestFirst) {
        if (const auto end = mesh->Slide(from, to)) {
            return end;
        }
    }
    return std::nullopt;
}

std::optional<Vec3> NavMesh::Raycast(Vec3 from, Vec3 to) {
    for (const Ref<NavMeshData>& mesh : Meshes().newestFirst) {
        // An empty answer means arrival here, so it cannot also mean "not my mesh". The first mesh
        // near the start therefore decides alone.
        if (mesh->Nearest(from, NavMeshData::kReach)) {
            return mesh->Raycast(from, to);
        }
    }
    return from;
}

std::uint32_t NavMesh::Version() {
    return Meshes().version;
}

}  // namespace wm
