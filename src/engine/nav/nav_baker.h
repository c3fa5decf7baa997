#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace wm {

/// A scene as the baker sees it, in world space. A triangle is three consecutive points, wound either way.
struct NavGeometry {
    /// Triangles that can be stood on, where they are flat enough.
    std::vector<Vec3> ground;

    /// Triangles that are in the way: walls, trunks, rocks.
    std::vector<Vec3> obstacles;

    /// Polygons of (x, z) that nobody enters at any height: ponds, the footprints of houses.
    std::vector<std::vector<Vec2>> blockedAreas;
};

struct NavBakeSettings {
    float cellSize = 0.2F;
    float cellHeight = 0.05F;
    float agentRadius = 0.4F;
    float agentHeight = 1.8F;
    float maxClimb = 0.4F;
    float maxSlope = 45;

    /// Off, only the largest connected part is kept, so that nobody is placed on a roof or inside a rock.
    bool keepIslands = false;
};

/// The bytes of a "NavMesh.asset" (see `NavMeshData`). Throws when nothing is walkable. Any thread may call
/// it.
std::string BakeNavMesh(const NavGeometry& geometry, const NavBakeSettings& settings = {});

}  // namespace wm
