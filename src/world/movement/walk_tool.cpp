/*
 * Answers what lies around a position in the current scene, and which conveyances lead from one
 * scene or large area to another. The area lookups read the current scene's configuration and give
 * 0 when the player, the scene or the area is missing. The object lookup measures each candidate
 * against a range that depends on its type. Both route searches share one template and differ only
 * in the function that lists the ways out of a place.
 */
#include "world/movement/walk_tool.h"

#include "engine/base/pending.h"
#include "world/areas/area_config.h"
#include "world/drops/drop_item_config.h"
#include "world/drops/drop_item_object.h"
#include "world/field/berries/berry_soft_soil_object.h"
#include "world/movement/convey_config.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/objects/ground.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/scene_pets/scene_pet_object.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

constexpr float kDefaultRange = 1;
constexpr float kDefaultTalkRange = 2.5F;
constexpr float kLeastTalkRange = 0.1F;

bool IsEmptyNpc(const SceneObject& object) {
    const auto* npc = dynamic_cast<const NpcObject*>(&object);
    return npc && npc->IsEmptyNpc();
}

// An object that is no NPC gives 0, which RangeOf treats like an NPC without a talk range.
float TalkRangeOf(const SceneObject& object) {
    const auto* npc = dynamic_cast<const NpcObject*>(&object);
    return npc ? npc->GetNpcConfig()->TalkRange : 0;
}

// Empty for an object that the player is never next to.
std::optional<float> RangeOf(const Ref<SceneObject>& object) {
    switch (object->GetObjectType()) {
        case eSceneNodeType::eGOT_Npc: {
            // A configured range of 0.1 or less counts as not set: 0 becomes 2.5, while 3 stays 3.
            const float range =
                TalkRangeOf(*object) > kLeastTalkRange ? TalkRangeOf(*object) : kDefaultTalkRange;
            return IsEmptyNpc(*object) ? std::nullopt : std::optional(range);
        }
        case eSceneNodeType::eGOT_DropItem:
            return object.As<DropItemObject>()->GetDropItemCfgInfo()->pickRange;
        case eSceneNodeType::eGOT_ScenePet:
            return object.As<ScenePetObject>()->GetTalkRange();
        case eSceneNodeType::eGOT_BerrySoftSoil:
            return object.As<BerrySoftSoilObject>()->GetBerrySoftSoilCfgInfo()->TriggerRange;
        default:
            return kDefaultRange;
    }
}

// One conveyance and the place it leads to. The id type is a parameter because scenes use int and
// large areas use std::uint32_t.
template <class Id>
struct Way {
    Id conveyId;
    Id leadsTo;
};

// An unknown scene gives an empty list, which the search takes as a dead end.
List<Way<int>> WaysOutOfScene(int sceneId) {
    List<Way<int>> ways;
    if (const Ref<SceneConfig> scene = SceneConfigMgr::Instance().GetConfig(sceneId)) {
        for (const auto& [id, convey] : scene->ConveyCfgMgr.config) {
            ways.push_back({id, convey->ToScene});
        }
    }
    return ways;
}

List<Way<std::uint32_t>> WaysOutOfLargeArea(std::uint32_t areaId) {
    List<Way<std::uint32_t>> ways;
    for (const auto& convey : LargeAreaConveyConfigMgr::Instance().GetAllLargeAreaConveyCfg(areaId)) {
        ways.push_back({convey->ID, convey->ToLargeAreaId});
    }
    return ways;
}

// Depth first. It ends on every table, since no conveyance enters the route twice.
template <class Id>
bool FindRoute(List<Way<Id>> (*waysOutOf)(Id), Id from, Id target, List<Id>& route, Id previous) {
    // A conveyance that leads back into the same place brings the route no further, so it is
    // dropped before anything else looks at it.
    const auto ways = waysOutOf(from).FindAll([&](Way<Id> way) { return way.leadsTo != from; });
    const int direct = ways.FindIndex([&](Way<Id> way) { return way.leadsTo == target; });
    // A previous id of 0 marks the start of a search, and only there is a direct way preferred
    // over earlier rows. Deeper steps pass the place they came from and take the ways in table
    // order.
    if (previous == 0 && direct >= 0) {
        route.push_back(ways[direct].conveyId);
        return true;
    }
    for (const Way<Id>& way : ways) {
        // Going straight back is skipped, and so is a conveyance already in the list, including
        // one the caller put there. Say 10 leads from scene 1 to 2, 12 from 2 to 1 and 13 from 2
        // to 4. From 1 to 4, the search takes 10, skips 12 because it returns to 1, and ends with
        // 10, 13.
        if (way.leadsTo == previous || route.Contains(way.conveyId)) {
            continue;
        }
        route.push_back(way.conveyId);
        if (way.leadsTo == target || FindRoute(waysOutOf, way.leadsTo, target, route, from)) {
            return true;
        }
        // A failed branch takes its own conveyance off again, so a search that returns false
        // leaves the list as it was given.
        route.pop_back();
    }
    return false;
}

}  // namespace

std::uint32_t WalkTool::GetCurPetAreaId() {
    const Ref<PlayerObject>& player = PlayerMgr::Instance().GetPlayerObject();
    return player ? GetPosPetAreaId(player->GetPosition()) : 0;
}

std::uint32_t WalkTool::GetPosPetAreaId(Vec3 position) {
    const Ref<SceneConfig> scene = WalkMgr::Instance().GetSceneConfig();
    const auto area = scene ? scene->PetAreaAt(position) : nullptr;
    return area ? area->AreaId : 0;
}

std::uint32_t WalkTool::GetCurFishCfgId() {
    const Ref<PlayerObject>& player = PlayerMgr::Instance().GetPlayerObject();
    return player ? GetPosFishCfgId(player->GetPosition()) : 0;
}

std::uint32_t WalkTool::GetPosFishCfgId(Vec3 position) {
    const Ref<SceneConfig> scene = WalkMgr::Instance().GetSceneConfig();
    const auto area = scene ? scene->FishAreaAt(position) : nullptr;
    return area ? area->ID : 0;
}

Ref<SceneObject> WalkTool::GetPlayerNearstSceneObject(eSceneNodeType kind, Vec3 playerPosition) {
    Ref<SceneObject> nearest;
    float least = std::numeric_limits<float>::max();
    for (const auto& [id, object] : SceneObjectMgr::Instance().GetAllObjects(kind)) {
        const std::optional<float> range = RangeOf(object);
        const float sqrDistance = SqrGroundDistance(object->GetPosition(), playerPosition);
        // Both sides are squared, so no root is needed. An object 2 away with a range of 1 fails,
        // as 4 exceeds 1, and a farther one at 2.4 with a range of 2.5 can still win, as 5.76 is
        // within 6.25. On a tie the first one found stays.
        if (range && sqrDistance <= *range * *range && sqrDistance < least) {
            nearest = object;
            least = sqrDistance;
        }
    }
    return nearest;
}

bool WalkTool::CaculateScenePath(int sceneId, int targetSceneId, List<int>& conveyIds, int previousId) {
    return FindRoute(WaysOutOfScene, sceneId, targetSceneId, conveyIds, previousId);
}

bool WalkTool::CaculateLargeAreaConveyPath(std::uint32_t areaId, std::uint32_t targetAreaId,
                                           List<std::uint32_t>& conveyIds, std::uint32_t previousId) {
    return FindRoute(WaysOutOfLargeArea, areaId, targetAreaId, conveyIds, previousId);
}

}  // namespace wm
