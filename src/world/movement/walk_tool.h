#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "world/objects/scene_node_type.h"

namespace wm {

class SceneObject;

/// What lies at a position of the current scene, and the ways between scenes.
class WalkTool {
public:
    /// The wild-pet area under the own player or a position; 0 for none.
    static std::uint32_t GetCurPetAreaId();
    static std::uint32_t GetPosPetAreaId(Vec3 position);

    /// The same for the row of the fishing area.
    static std::uint32_t GetCurFishCfgId();
    static std::uint32_t GetPosFishCfgId(Vec3 position);

    /// The nearest object of the kind that has the position within its own range, or empty.
    static Ref<SceneObject> GetPlayerNearstSceneObject(eSceneNodeType kind, Vec3 playerPosition);

    /// Both append the conveyances of a route, and tell whether there is one. It is a direct one if there is
    /// such, else the first in the order of the table, which need not be the shortest.
    static bool CaculateScenePath(int sceneId, int targetSceneId, List<int>& conveyIds, int previousId = 0);
    static bool CaculateLargeAreaConveyPath(std::uint32_t areaId, std::uint32_t targetAreaId,
                                            List<std::uint32_t>& conveyIds, std::uint32_t previousId = 0);
};

}  // namespace wm
