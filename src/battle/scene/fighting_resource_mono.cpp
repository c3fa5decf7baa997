/*
 * Builds and tears down what presents a battle. The room module creates a node and adds the
 * component, whose Awake makes the pool first and then the camera control, the terrain display and
 * the show runner. Each frame advances the show.
 */
#include "battle/scene/fighting_resource_mono.h"

#include "battle/room/fight_room_status.h"
#include "battle/scene/fight_camera_ctrl.h"
#include "battle/scene/fight_resource_pool.h"
#include "battle/shows/fight_performance.h"
#include "core/time_tool.h"
#include "engine/scene/node.h"

namespace wm {

void FightingResrouceMono::Awake() {
    fightResourcePool = MakeRef<FightResourcePool>();
    const Handle<FightResourcePool> pool = fightResourcePool.Get();
    fightCameraCtrl = MakeRef<FightCameraCtrl>(pool);
    fightRoomStatus =
        MakeRef<FightRoomStatus>([pool](int effectId) { return pool->PlayEffect(effectId, {}); },
                                 [pool](Handle<Node> effect) { pool->DespawnEffect(effect); });
    fightPerformance = MakeRef<FightPerformance>(this);
    // Each battle starts at normal speed, whatever scale was set before.
    TimeTool::SetTimeScale(1);
}

void FightingResrouceMono::Update() {
    fightPerformance->Run();
}

void FightingResrouceMono::Release() {
    // The show goes first, so its steps and waiting actions are dropped while the pool is still
    // there.
    fightPerformance->Release();
    fightResourcePool->Release();
    node->Destroy();
}

void FightReourceMonoRoomModule::Init() {
    const Handle<Node> holder = Node::Create("FightingResrouceMono");
    // The pool outlasts scenes, so whoever destroys it must too.
    holder->KeepAcrossScenes();
    fightingResMono = holder->Add<FightingResrouceMono>();
}

void FightReourceMonoRoomModule::Release() {
    // The handle is emptied before the call, so a second Release does nothing.
    if (const Handle<FightingResrouceMono> mono = std::exchange(fightingResMono, nullptr)) {
        mono->Release();
    }
}

}  // namespace wm
