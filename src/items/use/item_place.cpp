/*
 * Compares the player's scene and position with those an item asks for, and otherwise sends the
 * player walking there with a callback to run on arrival.
 */
#include "items/use/item_place.h"

#include "config/item_config.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {

bool ItemPlace::IsInReach(const ItemConfig& item, float reach) {
    if (item.SceneID == 0) {
        return true;
    }
    const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject();
    const Ref<SceneConfig> scene = WalkMgr::Instance().GetSceneConfig();
    // Positions are compared only once the scenes match, since coordinates of different scenes say
    // nothing about each other. Without a player or a scene the answer is false.
    return player && scene && std::cmp_equal(scene->ID, item.SceneID) &&
           glm::distance(player->GetPosition(), item.Position) <= reach;
}

void ItemPlace::WalkThere(const ItemConfig& item, Action<> onArrived) {
    AutoWalkMgr::Instance().WalkToScenePos(static_cast<int>(item.SceneID), item.Position,
                                           [onArrived](bool hasArrived, bool) {
                                               // A walk that ends early drops the callback.
                                               if (hasArrived) {
                                                   onArrived();
                                               }
                                           });
}

}  // namespace wm
