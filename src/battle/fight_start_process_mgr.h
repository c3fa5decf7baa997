#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/base/task.h"
#include "world/game_stage.h"

namespace wm {

class FightRoom;
class Node;

/// Plays the passage from the world into a battle, and tells the server when the client has arrived. Its
/// tasks belong to the room.
class FightStartProcessMgr : public Singleton<FightStartProcessMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// The server has confirmed the arrival.
    Event<> OnEnterFightStageAction;

private:
    void OnStartSwitchGameStageAction(eGameStage target, eGameStage current);
    void OnSwitchGameStageSuccessAction(eGameStage current, eGameStage last);
    void OnEnterSceneFinished();

    Task PlayEntrance(Handle<FightRoom> room);
    Task PlayFieldEffects();
    Task PlayTrainerEffect(bool isShown);
    Task ReportEntry(Handle<FightRoom> room);

    /// In front of the world's camera, in place of the one before.
    void ShowEffect(int effectId);
    void RemoveEffect();
    void SetBattleCameraActive(bool active);

    bool isRuChangEffectFinished = false;
    /// The battle whose arrival the server has yet to confirm.
    Handle<FightRoom> reportedRoom;
    Handle<Node> fightCamera;
    Handle<Node> openingEffectGO;
};

}  // namespace wm
