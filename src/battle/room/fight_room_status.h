#pragma once

#include "battle/fight_enums.h"
#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/list.h"

namespace wm {

class Node;

class FightRoomStatusTool {
public:
    /// 0 for a status that is no terrain.
    static int GetRoomTerrainStatusEffectId(eFightRoomStatusType status);
    static bool IsRoomTerrainStatus(eFightRoomStatusType status) {
        return GetRoomTerrainStatusEffectId(status) != 0;
    }
};

/// Shows the field's terrain in place of the battle scene's models. There is one terrain at most.
class FightRoomStatus {
public:
    /// The two lend it the battle's effect pool: `playEffect` shows an effect at the origin.
    FightRoomStatus(Callback<Handle<Node>(int)> playEffect, Action<Handle<Node>> despawnEffect);

    void UpdateRoomStatus(const List<eFightRoomStatusType>& statuses);
    /// A status that is no terrain is not kept, but still takes the terrain away.
    void AddRoomStatus(eFightRoomStatusType status);
    /// The terrain if one is shown, else the models.
    void SetSceneVisible(bool visible);
    bool IsConatain(eFightRoomStatusType status) const { return terrain == status; }
    /// Leaves the scene as it is.
    void Clear() { terrain.reset(); }

private:
    void RemoveTerrain();
    void SetModelsVisible(bool visible);

    Callback<Handle<Node>(int)> playEffect;
    Action<Handle<Node>> despawnEffect;
    Handle<Node> sceneModel;
    Handle<Node> qingcaodiGO;
    std::optional<eFightRoomStatusType> terrain;
};

}  // namespace wm
