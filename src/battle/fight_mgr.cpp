/*
 * Carries one battle from the server's begin message to the return to the world. OnFightBegin
 * creates the room and its turn flow together and sets isEnterScene; while that is set, Run keeps
 * trying to switch to the battle scene, and afterwards it steps the flow instead. Entering the
 * fight stage initialises the room and starts the opening. FightFinshed asks for the world scene,
 * and the battle is dropped once that switch succeeds. ReleaseRoom clears the room, the flow and
 * the waiting flag together.
 */
#include "battle/fight_mgr.h"

#include "battle/fight_start_process_mgr.h"
#include "battle/fight_tool.h"
#include "battle/fight_turn_flow.h"
#include "battle/room/fight_room.h"
#include "core/local_save.h"
#include "core/local_save_def.h"
#include "core/time_tool.h"
#include "engine/base/log.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "pets/skills/learn_new_skill_mgr.h"
#include "protocol/battle/command_result.pb.h"
#include "protocol/battle/fight_begin.pb.h"
#include "protocol/battle/fight_command.pb.h"
#include "protocol/battle/fight_finished.pb.h"
#include "protocol/battle/fight_round.pb.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

namespace {

constexpr int kPvpSpeed = 2;

}  // namespace

WM_GAME_MODULE(FightMgr);

// The lambda reads turnFlow when a message arrives, so one registration in Init serves every later
// battle. Its local reference keeps the flow alive even if the handler ends the battle.
template <class Message>
void FightMgr::Forward(MsgTypes type, void (FightTurnFlow::*handler)(const Ref<Message>&)) {
    NetMgr::Instance().RegMsgAction(type, this, [this, type, handler](Ref<Message> message) {
        if (const Ref<FightTurnFlow> flow = turnFlow; flow && message) {
            (*flow.*handler)(message);
        } else {
            Log::Warning("Battle message {0} is skipped: it is unreadable, or there is no battle",
                         static_cast<int>(type));
        }
    });
}

void FightMgr::Init() {
    fightModule = {MakeRef<FightWaitingModule>(), MakeRef<FightPvpModule>()};
    for (const Ref<IFightModule>& module : fightModule) {
        module->Init();
    }
    WalkMgr::Instance().RegCheckCanWalk(this);
    WalkMgr::Instance().RegCheckChangeScene(this);
    FightStartProcessMgr::Instance().OnEnterFightStageAction.Add(this, &FightMgr::onEnterFightStage);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &FightMgr::OnSwitchGameStageSuccessAction);
    StageMgr::Instance().OnSwitchGameStageFailedAction.Add(this, &FightMgr::OnSwitchGameStageFailedAction);
    // Released, not only dropped: the room's root node is kept across scenes. Nothing is told.
    LoginMgr::Instance().OnDisConnecAction.Add(this, &FightMgr::ReleaseRoom);

    NetMgr::Instance().IsInFight = {this, &FightMgr::IsInFight};
    // Registered directly and not through Forward, which would drop it: before the first battle
    // there is no flow to pass it to.
    NetMgr::Instance().RegMsgAction(MSG_FIGHT_BEGIN, this, &FightMgr::OnFightBegin);
    Forward(MSG_FIGHT_ROUND_CHANGE_INFO_SYNC, &FightTurnFlow::OnRoundChange);
    Forward(MSG_FIGHT_SWITCH_STATE_SYNC, &FightTurnFlow::OnSwitchState);
    Forward(MSG_FIGHT_COMMAND_RESULT_SYNC, &FightTurnFlow::OnCommandResult);
    Forward(MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC, &FightTurnFlow::OnWaitChoosePetDeath);
    Forward(MSG_FIGHT_PET_DEATH_CHOOSE_RES, &FightTurnFlow::OnPetDeathChoose);
    Forward(MSG_FIGHT_MEGA_RES, &FightTurnFlow::OnMega);
    Forward(MSG_FIGHT_FINISHED, &FightTurnFlow::OnFinished);
}

// Undoes each registration made in Init. The room goes first, while the fight modules are still in
// place.
void FightMgr::Release() {
    ReleaseRoom();
    for (const Ref<IFightModule>& module : fightModule) {
        module->Release();
    }
    WalkMgr::Instance().UnRegCheckCanWalk(this);
    WalkMgr::Instance().UnRegCheckChangeScene(this);
    FightStartProcessMgr::Instance().OnEnterFightStageAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageFailedAction.RemoveAll(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().IsInFight = nullptr;
    NetMgr::Instance().UnRegMsgActions(this);
}

void FightMgr::Run() {
    // Held, since whatever runs below may end the battle.
    const Ref<FightRoom> room = fightRoom;
    if (!room) {
        return;
    }
    for (const Ref<IFightModule>& module : fightModule) {
        module->Run();
    }
    room->Run();
    if (isEnterScene) {
        TryEnterScene();
    } else if (const Ref<FightTurnFlow> flow = turnFlow) {
        flow->Run();
    }
}

Ref<MSG::FightBegin> FightMgr::GetFightBein() const {
    return fightRoom ? fightRoom->GetFightBegin() : nullptr;
}

void FightMgr::OnFightBegin(Ref<MSG::FightBegin> begin) {
    // Tested before the release below, so a malformed message leaves a running battle untouched.
    if (!FightRoom::IsWellFormed(*begin)) {
        Log::Warning("The begin of a battle is skipped: it is malformed");
        return;
    }
    // The old battle is replaced, not ended: nothing is told of its end.
    ReleaseRoom();
    fightRoom = MakeRef<FightRoom>(begin);
    turnFlow = MakeRef<FightTurnFlow>(fightRoom);
    isEnterScene = true;
    // Two-player battles overwrite the saved speed with 2; other types leave the stored value
    // alone.
    if (FightTool::IsPvpType(fightRoom)) {
        LocalSave::SetInt(LocalSaveDef::FIGHT_ADD_SPEED_VALUE, kPvpSpeed);
    }
    // Raised last, so listeners already find the room, the flow and the waiting flag set.
    OnGetStartFightMsg();
}

// Run calls this repeatedly while isEnterScene is set, so most early returns mean "try again next
// time". If a battle begins inside the old battle's scene, the first call starts the way back,
// later ones wait for that switch, and the next one after it can enter the new scene.
void FightMgr::TryEnterScene() {
    StageMgr& stages = StageMgr::Instance();
    // One switch at a time: a battle may begin while the player is on the way back to the world.
    if (stages.IsInSwitchStage()) {
        return;
    }
    if (stages.IsInGameStage(eGameStage::eGS_Fight)) {
        // One battle scene cannot be loaded over another.
        ReturnToWorld();
        return;
    }
    if (!IsCheckCanFight()) {
        return;
    }
    const std::string sceneName = FightTool::GetBattleSceneName(fightRoom);
    // Waiting would not help here, since the flag would bring the same room back on each run, so
    // the battle ends at once.
    if (sceneName.empty()) {
        Log::Error("The battle is given up: there is no scene for it");
        EndFight();
        return;
    }
    // From here on Run steps the turn flow and does not ask for the switch again.
    isEnterScene = false;
    stages.SwitchStage(eGameStage::eGS_Fight, sceneName);
}

void FightMgr::onEnterFightStage() {
    const Ref<FightTurnFlow> flow = turnFlow;
    // The battle may have gone while its scene was loading, for example through a disconnect.
    if (!flow) {
        return;
    }
    // The room's modules must exist before listeners are told and before the opening uses them.
    fightRoom->Init();
    Guard("OnPreStartFightAction", OnPreStartFightAction);
    flow->StartOpening();
}

void FightMgr::FightFinshed() {
    const Ref<MSG::FightFinished> finished = turnFlow ? turnFlow->TakeFinished() : nullptr;
    // Covers both a result that has not arrived and one already taken, so nothing is told twice.
    if (!finished) {
        return;
    }
    Guard("OnFinishedAction", [&] { OnFinishedAction(fightRoom, finished); });
    if (List<LearnNewSkillPetInfo> newSkills = FightTool::HandleLearnNewSkill(finished->petAddExpInfo);
        !newSkills.empty()) {
        LearnNewSkillMgr::Instance().NewLearnSkill(std::move(newSkills));
    }
    ReturnToWorld();
}

// With a world scene to go to, this only requests the switch and the room stays alive until it
// succeeds. Without one, no switch will come to end the battle, so it ends here.
void FightMgr::ReturnToWorld() {
    if (const Ref<SceneConfig> world = WalkMgr::Instance().GetSceneConfig()) {
        StageMgr::Instance().SwitchScene(world);
    } else {
        EndFight();
    }
}

void FightMgr::OnSwitchGameStageSuccessAction(eGameStage, eGameStage last) {
    // A battle that still waits to enter is not the one that has just been left.
    if (last == eGameStage::eGS_Fight && !isEnterScene) {
        EndFight();
    }
}

void FightMgr::OnSwitchGameStageFailedAction(eGameStage target, const std::string&) {
    if (target == eGameStage::eGS_Fight) {
        EndFight();
    }
}

void FightMgr::EndFight() {
    // The test makes repeated calls silent: OnEndFightAction is raised only when a room was there
    // to release. By then IsInFight already answers false.
    if (fightRoom) {
        ReleaseRoom();
        Guard("OnEndFightAction", OnEndFightAction);
    }
}

void FightMgr::ReleaseRoom() {
    // The local reference keeps the room alive to the end of the block, and fightRoom stays set
    // during room->Release(), so code run by it can still reach the room through FightMgr.
    if (const Ref<FightRoom> room = fightRoom) {
        room->Release();
        fightRoom = nullptr;
        turnFlow = nullptr;
        isEnterScene = false;
        // Time goes back to normal speed, so a battle's time scale does not carry over into the
        // world.
        TimeTool::SetTimeScale(1);
    }
}

}  // namespace wm
