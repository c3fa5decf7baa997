#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "world/game_stage.h"
#include "world/movement/walk_checks.h"
#include "world/npc/fight/npc_exclamation_mark_widget.h"

namespace wm {

class SceneObject;

/// Lets an NPC close a passage until the player meets its conditions: it stops the player, has its say, and
/// sends them back.
class WalkCheckNpcInTheWayMgr : public Singleton<WalkCheckNpcInTheWayMgr>,
                                public IGameModule,
                                public ICheckCanWalk {
public:
    void Init() override;
    void Release() override;
    bool IsCanWalk() override { return isCanWalk; }

    /// An NPC has just stopped the player.
    Event<> OnNpcInTheWayAction;

private:
    void OnWalkPostionAction(Vec3 position);
    void Block(const Ref<SceneObject>& npc);
    void SendBack(const Ref<SceneObject>& npc);
    void OnRemoveObjectAction(Ref<SceneObject> object);
    void Reset();

    /// Kept until the walk back is over, so that its steps start no new block.
    Ref<SceneObject> inTheWayNpcObj;
    bool isCanWalk = true;
    /// One mark serves every block.
    NpcExclamationMarkWidget markWidget;
};

}  // namespace wm
