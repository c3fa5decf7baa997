#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/io/asset.h"

namespace wm {

struct NavPolygons;

enum class NavMeshPathStatus : int { Complete, Partial, Invalid };

struct NavMeshPath {
    /// From the start to the end, both included. A partial path ends as near to the goal as it can get.
    List<Vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

/// One baked navigation mesh. Game code asks `NavMesh`, which knows the meshes in use.
class NavMeshData : public Asset {
public:
    /// How far off the mesh a point may be and still count as on it.
    static constexpr float kReach = 2;

    static constexpr std::string_view kExtensions = "asset";
    static Ref<NavMeshData> Decode(const AssetFile& file);

    explicit NavMeshData(const NavPolygons& polygons);
    ~NavMeshData() override;

    std::optional<Vec3> Nearest(Vec3 point, float maxDistance) const;

    // These fail when `from` is not on this mesh.
    bool FindPath(Vec3 from, Vec3 to, NavMeshPath& path) const;
    std::optional<Vec3> Slide(Vec3 from, Vec3 to) const;

    /// Where the straight walk meets the mesh's edge; empty when it arrives.
    std::optional<Vec3> Raycast(Vec3 from, Vec3 to) const;

private:
    struct Detour;
    std::unique_ptr<Detour> detour;
};

}  // namespace wm
