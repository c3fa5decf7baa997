#include "runes/tower/scene/rune_tower_scene_actions.h"

#include "core/co_delegator.h"
#include "engine/base/log.h"
#include "net/net_mgr.h"
#include "protocol/world/rune_tower.pb.h"
#include "runes/tower/rune_tower_config.h"
#include "runes/tower/rune_tower_fight_mgr.h"
#include "runes/tower/scene/rune_tower_npc_object.h"
#include "runes/tower/scene/rune_tower_scene_mgr.h"
#include "runes/tower/talk/rune_tower_npc_talk_ui.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr float kWalkDelaySeconds = 0.5F;
// Longer than any walk or talk of the tower; a run still going then has lost its callback.
constexpr float kTimeoutSeconds = 120;
constexpr Vec3 kTalkPosition{0, 0, 1.2F};
constexpr Vec3 kLeavePosition{-10, 0, -22};

bool HasPlayer() {
    return PlayerMgr::Instance().GetPlayerObject() != nullptr;
}

Ref<RuneTowerNpcObject> CurrentNpc() {
    return RuneTowerSceneMgr::Instance().GetRuneTowerNpcObject();
}

/// The result comes while the battle is still on screen; the keeper speaks once the player is back with it.
Task AfterTheBattle(Action<> then) {
    while (!StageMgr::Instance().IsMainSceneAndNoInSwitching()) {
        co_await NextFrame();
    }
    then();
}

}  // namespace

void IRuneTowerSceneAction::SayAfterTheFight(std::uint32_t run, List<std::string> RuneTowerNpcConfig::* lines,
                                             Action<> onFinished) {
    const Ref<RuneTowerNpcObject> npc = CurrentNpc();
    if (!HasPlayer() || !npc) {
        End(run);
        return onFinished();
    }
    RuneTowerNpcTalkUI::Instance().Talk(npc, npc->GetTowerNpcConfig().Get()->*lines,
                                        {this, [this, run, onFinished] {
                                             End(run);
                                             onFinished();
                                         }});
}

void IRuneTowerSceneAction::TalkAfterTheFight(Lines lines, Action<> onFinished) {
    const std::uint32_t run = Begin();
    if (!HasPlayer() || !CurrentNpc()) {
        End(run);
        return onFinished();
    }
    wait = CoDelegator::Coroutine(AfterTheBattle({this,
                                                  [this, run, lines, onFinished] {
                                                      if (IsRun(run)) {
                                                          SayAfterTheFight(run, lines, onFinished);
                                                      }
                                                  }}),
                                  this);
}

void IRuneTowerSceneAction::Stop() {
    wait.Stop();
    if (isActioning) {
        End(runNumber);
    }
}

std::uint32_t IRuneTowerSceneAction::Begin() {
    isActioning = true;
    timeout.Stop();
    const std::uint32_t run = ++runNumber;
    timeout = CoDelegator::DelaySecondsAction(kTimeoutSeconds,
                                              {this, [this, run] {
                                                   if (IsRun(run)) {
                                                       Log::Warning("A rune tower scene action timed out");
                                                       End(run);
                                                   }
                                               }});
    return run;
}

void IRuneTowerSceneAction::End(std::uint32_t run) {
    if (run == runNumber) {
        isActioning = false;
        timeout.Stop();
    }
}

void RuneTowerWalkToTalkNpcAction::WalkToNpcAndTalk() {
    const std::uint32_t run = Begin();
    const Ref<RuneTowerNpcObject> npc = CurrentNpc();
    if (!HasPlayer() || !npc) {
        return End(run);
    }
    wait.Stop();
    wait = CoDelegator::DelaySecondsAction(
        kWalkDelaySeconds, {this, [this, run, npc] {
                                if (!IsRun(run)) {
                                    return;
                                }
                                AutoWalkMgr& walker = AutoWalkMgr::Instance();
                                walker.WalkToCurScenePosition(kTalkPosition);
                                // Also when the walk is dropped without its callback.
                                walker.WhenWalkEnds({this, [this, run, npc] { Talk(run, npc); }});
                            }});
}

void RuneTowerWalkToTalkNpcAction::Talk(std::uint32_t run, Ref<RuneTowerNpcObject> npc) {
    if (!IsRun(run)) {
        return;
    }
    RuneTowerNpcTalkUI::Instance().Talk(npc, npc->GetTowerNpcConfig()->FightTalk,
                                        {this, [this, run] {
                                             if (IsRun(run)) {
                                                 RuneTowerFightMgr::Instance().ContinueFight(false);
                                                 End(run);
                                             }
                                         }});
}

void RuneTowerWalkLeaveNpcAction::LeaveNpc() {
    const std::uint32_t run = Begin();
    if (!HasPlayer()) {
        return End(run);
    }
    AutoWalkMgr& walker = AutoWalkMgr::Instance();
    walker.WalkToCurScenePosition(kLeavePosition);
    walker.WhenWalkEnds({this, [this, run] {
                             if (IsRun(run)) {
                                 NetMgr::Instance().SendMsg(MSG_RUNETOWER_FIGHT_NEXT_LAYER_REQ,
                                                            MSG::MsgRuneTowerFightNextLayerReq());
                                 End(run);
                             }
                         }});
}

void RuneTowerWinNpcTalkAction::WinTalk(Action<> onFinished) {
    TalkAfterTheFight(&RuneTowerNpcConfig::VictoryTalk, std::move(onFinished));
}

void RuneTowerLoseNpcTalkAction::LostTalk(Action<> onFinished) {
    TalkAfterTheFight(&RuneTowerNpcConfig::DefeatedTalk, std::move(onFinished));
}

}  // namespace wm
