#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/ordered_map.h"
#include "world/drops/pick_drop_item_action.h"

namespace MSG {
struct LeaveSync;
struct MsgDropItemObject;
struct MsgDropItemObjectSync;
struct MsgDropItemStatusSync;
}  // namespace MSG

namespace wm {

class DropItemObject;

/// The items that lie in the scene. The server announces each, and then shows and hides it.
class DropItemMgr : public Singleton<DropItemMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// Turns the player to the drop and asks the server for it.
    void PickDropItem(const Ref<DropItemObject>& drop);

private:
    struct Drop {
        Ref<MSG::MsgDropItemObject> info;
        bool isVisible = false;
    };

    void OnDisConnecAction();
    void OnLeaveSync(Ref<MSG::LeaveSync> sync);
    void onDropObjectSync(Ref<MSG::MsgDropItemObjectSync> sync);
    void onDropItemStatusSync(Ref<MSG::MsgDropItemStatusSync> sync);
    void onPickDropItemRes(Ref<MSG::MsgDropItemPickItemRes> reply);
    Task CreateWhenSceneIsReady(std::uint32_t id);

    OrderedMap<std::uint32_t, Drop> msgDropItemDict;
    PickDropItemAction pickAction;
};

}  // namespace wm
