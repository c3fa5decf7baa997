/*
 * Runs the steps of a keeper's visit as chains of delays, walks and talks. Each step takes a
 * number when it begins and hands it to its callbacks, which give up once Stop has raised the
 * count. The walk to the keeper leads to its talk and then to the fight; after the fight comes the
 * win or lose talk, and the walk away asks the server for the next keeper. A step must call End on
 * each path it finishes by, because RuneTowerSceneMgr refuses a scene change while one is marked
 * as running.
 */
#include "runes/tower/scene/rune_tower_scene_actions.h"

#include "core/co_delegator.h"
#include "net/net_mgr.h"
#include "protocol/world/rune_tower.pb.h"
#include "runes/tower/rune_tower_config.h"
#include "runes/tower/rune_tower_fight_mgr.h"
#include "runes/tower/scene/rune_tower_npc_object.h"
#include "runes/tower/scene/rune_tower_scene_mgr.h"
#include "runes/tower/talk/rune_tower_npc_talk_ui.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr float kWalkDelaySeconds = 0.5F;
// The keeper stands at z -1.2, so the player stops 2.4 in front of it on the same line.
constexpr Vec3 kTalkPosition{0, 0, 1.2F};
constexpr Vec3 kLeavePosition{-10, 0, -22};

bool HasPlayer() {
    return PlayerMgr::Instance().GetPlayerObject() != nullptr;
}

Ref<RuneTowerNpcObject> CurrentNpc() {
    return RuneTowerSceneMgr::Instance().GetRuneTowerNpcObject();
}

}  // namespace

// A step begun at count 0 gives its callbacks 0. Stop raises the count to 1, so those callbacks
// fail IsLive, while a step begun afterwards gets 1 and runs normally.
void IRuneTowerSceneAction::Stop() {
    ++stopCount;
    End();
}

std::uint32_t IRuneTowerSceneAction::Begin() {
    isActioning = true;
    return stopCount;
}

// A talk that Stop has ended drops onFinished altogether; whoever waits for it learns of that
// through OnVisitDroppedAction.
void IRuneTowerSceneAction::TalkAfterTheFight(Lines lines, Action<> onFinished) {
    const std::uint32_t stops = Begin();
    const Ref<RuneTowerNpcObject> npc = CurrentNpc();
    if (!HasPlayer() || !npc) {
        End();
        return onFinished();
    }
    // The member pointer picks which list of lines to read from the keeper's row, so winning and
    // losing share this code.
    RuneTowerNpcTalkUI::Instance().Talk(npc, npc->GetTowerNpcConfig().Get()->*lines,
                                        {this, [this, stops, onFinished] {
                                             if (IsLive(stops)) {
                                                 // The step ends before onFinished runs, so whatever
                                                 // that starts no longer finds this step holding the
                                                 // scene change.
                                                 End();
                                                 onFinished();
                                             }
                                         }});
}

// The callbacks keep the keeper found here, so the talk at the end of the walk uses its lines and
// doesn't ask the manager again.
void RuneTowerWalkToTalkNpcAction::WalkToNpcAndTalk() {
    const std::uint32_t stops = Begin();
    const Ref<RuneTowerNpcObject> npc = CurrentNpc();
    if (!HasPlayer() || !npc) {
        return End();
    }
    CoDelegator::DelaySecondsAction(
        kWalkDelaySeconds, {this, [this, stops, npc] {
                                // A Stop during the half second of delay means the walk is never
                                // started.
                                if (!IsLive(stops)) {
                                    return;
                                }
                                AutoWalkMgr& walker = AutoWalkMgr::Instance();
                                walker.WalkToCurScenePosition(kTalkPosition);
                                // Also when the walk is replaced, which drops
                                // its own callback and would hold the scene
                                // change for good.
                                walker.WhenWalkEnds({this, [this, stops, npc] { Talk(stops, npc); }});
                            }});
}

void RuneTowerWalkToTalkNpcAction::Talk(std::uint32_t stops, Ref<RuneTowerNpcObject> npc) {
    // Checked again, because the step may have been stopped while the player was walking.
    if (!IsLive(stops)) {
        return;
    }
    RuneTowerNpcTalkUI::Instance().Talk(npc, npc->GetTowerNpcConfig()->FightTalk,
                                        {this, [this, stops] {
                                             if (IsLive(stops)) {
                                                 RuneTowerFightMgr::Instance().ContinueFight(false);
                                                 End();
                                             }
                                         }});
}

// Needs a player but no keeper, since only the walk matters here. The reply to the request makes
// RuneTowerSceneMgr replace the old keeper and start the next visit.
void RuneTowerWalkLeaveNpcAction::LeaveNpc() {
    const std::uint32_t stops = Begin();
    if (!HasPlayer()) {
        return End();
    }
    AutoWalkMgr& walker = AutoWalkMgr::Instance();
    walker.WalkToCurScenePosition(kLeavePosition);
    walker.WhenWalkEnds({this, [this, stops] {
                             if (IsLive(stops)) {
                                 NetMgr::Instance().SendMsg(MSG_RUNETOWER_FIGHT_NEXT_LAYER_REQ,
                                                            MSG::MsgRuneTowerFightNextLayerReq());
                                 End();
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
