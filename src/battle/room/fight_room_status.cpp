/*
 * Swaps the battle scene's models for a terrain effect and back. A new list of statuses first
 * removes a terrain it no longer names, then goes through the add path one by one, where the old
 * effect is despawned before the next one is played. The optional terrain says which status is
 * shown, while the effect node decides whether showing or hiding the scene acts on the effect or
 * on the models.
 */
#include "battle/room/fight_room_status.h"

#include "engine/scene/node.h"

namespace wm {

int FightRoomStatusTool::GetRoomTerrainStatusEffectId(eFightRoomStatusType status) {
    using enum eFightRoomStatusType;
    static constexpr int kFirstEffectId = 19300;
    static const List<eFightRoomStatusType> kTerrains = {
        eFCST_GrassyTerrain, eFCST_MistyTerrain,   eFCST_ElectricTerrain, eFCST_PsychicTerrain,
        eFCST_TorchTerrain,  eFCST_ThunderTerrain, eFCST_IcyTerrain,      eFCST_TimeTerrain,
        eFCST_SpaceTerrain,  eFCST_ReversalTerrain};
    // The place in the list is the offset, so the list's order must follow the effect ids:
    // eFCST_ElectricTerrain is third, has index 2 and gives 19302.
    const int index = kTerrains.IndexOf(status);
    return index < 0 ? 0 : kFirstEffectId + index;
}

FightRoomStatus::FightRoomStatus(Callback<Handle<Node>(int)> playEffect, Action<Handle<Node>> despawnEffect)
    : playEffect(std::move(playEffect)),
      despawnEffect(std::move(despawnEffect)),
      sceneModel(Node::FindInScenes("Models")) {}

void FightRoomStatus::UpdateRoomStatus(const List<eFightRoomStatusType>& statuses) {
    if (terrain && !statuses.Contains(*terrain)) {
        RemoveTerrain();
    }
    for (const eFightRoomStatusType status : statuses) {
        AddRoomStatus(status);
    }
}

void FightRoomStatus::AddRoomStatus(eFightRoomStatusType status) {
    // A terrain that is already shown keeps its effect; a repeated status must not restart it.
    if (IsConatain(status)) {
        return;
    }
    // Any new status clears the terrain, also one that has no effect of its own and is not kept.
    if (terrain) {
        RemoveTerrain();
    }
    if (!FightRoomStatusTool::IsRoomTerrainStatus(status)) {
        return;
    }
    terrain = status;
    qingcaodiGO = playEffect(FightRoomStatusTool::GetRoomTerrainStatusEffectId(status));
    // Without an effect node the models stay visible, so the field is not left empty.
    SetModelsVisible(!qingcaodiGO);
}

void FightRoomStatus::RemoveTerrain() {
    terrain.reset();
    if (const Handle<Node> effect = std::exchange(qingcaodiGO, nullptr)) {
        despawnEffect(effect);
    }
    SetModelsVisible(true);
}

void FightRoomStatus::SetSceneVisible(bool visible) {
    if (qingcaodiGO) {
        qingcaodiGO->SetActive(visible);
    } else {
        SetModelsVisible(visible);
    }
}

void FightRoomStatus::SetModelsVisible(bool visible) {
    if (sceneModel) {
        sceneModel->SetActive(visible);
    }
}

}  // namespace wm
