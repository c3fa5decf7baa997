#pragma once

#include "battle/check_can_fight.h"
#include "battle/fight_enums.h"
#include "battle/modules/fight_modules.h"
#include "core/check_list.h"
#include "core/game_module.h"
#include "core/singleton.h"
#include "protocol/system/msg_types.pb.h"
#include "world/game_stage.h"
#include "world/movement/walk_checks.h"

namespace MSG {
struct FightBegin;
struct FightFinished;
}  // namespace MSG

namespace wm {

class FightTurnFlow;

/// Owns the one battle that the client can be in, from the server's begin message until the player is back in
/// the world. The server decides everything; see docs/battle.md.
class FightMgr : public Singleton<FightMgr>,
                 public IGameModule,
                 public ICheckChangeScene,
                 public ICheckCanWalk {
public:
    void Init() override;
    void Release() override;
    void Run() override;

    bool IsInFight() const { return static_cast<bool>(fightRoom); }
    /// Both are empty outside a battle.
    Ref<FightRoom> GetFightRoom() const { return fightRoom; }
    Ref<MSG::FightBegin> GetFightBein() const;

    bool IsCanWalk() override { return !IsInFight(); }
    bool IsCanChangeScene() override { return !IsInFight(); }

    void RegCheckCanFight(ICheckCanFight* check) { checkCanFightList.Add(check); }
    void UnRegCheckCanFight(ICheckCanFight* check) { checkCanFightList.Remove(check); }
    bool IsCheckCanFight() const { return !checkCanFightList.FirstToRefuse(&ICheckCanFight::IsCanFight); }

    /// The fight positions that the player's choices act from and aim at.
    std::uint32_t GetSelectOurFightIndex() const { return 1; }
    std::uint32_t GetSelectTargetFightIndex() const { return 1; }

    template <class T>
    Ref<T> GetFightModule() const {
        return fightModule.Find([](const auto& module) { return module.template As<T>() != nullptr; })
            .template As<T>();
    }

    /// Starts the way back to the world, for when the player leaves the result. It does nothing before the
    /// server has finished the battle, or a second time.
    void FightFinshed();

    /// The room has been built; the player is still in the world.
    Event<> OnGetStartFightMsg;
    /// The room has its modules, and the opening is about to play.
    Event<> OnPreStartFightAction;
    /// The opening is over.
    Event<> OnStartFightAction;
    /// Before the room itself changes state.
    Event<eFightRoomState> OnSwitchRoomStateAction;
    Event<> OnReadyUseCommandAction;
    /// The own player must replace a fainted pet.
    Event<> OnSelectDeathPetAction;
    Event<std::uint32_t> OnBigRoundTurned;
    /// From `FightFinshed`.
    Event<Ref<FightRoom>, Ref<MSG::FightFinished>> OnFinishedAction;
    /// The room has been released. Not raised for a disconnect.
    Event<> OnEndFightAction;

private:
    void OnFightBegin(Ref<MSG::FightBegin> begin);
    void TryEnterScene();
    void onEnterFightStage();
    void OnSwitchGameStageSuccessAction(eGameStage current, eGameStage last);
    void OnSwitchGameStageFailedAction(eGameStage target, const std::string& sceneName);
    void ReturnToWorld();
    void EndFight();
    void ReleaseRoom();

    /// Passes the messages of one type to the current battle.
    template <class Message>
    void Forward(MsgTypes type, void (FightTurnFlow::*handler)(const Ref<Message>&));

    Ref<FightRoom> fightRoom;
    Ref<FightTurnFlow> turnFlow;
    /// The battle still waits to leave the world.
    bool isEnterScene = false;
    CheckList<ICheckCanFight> checkCanFightList;
    List<Ref<IFightModule>> fightModule;
};

}  // namespace wm
