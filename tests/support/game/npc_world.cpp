/*
 * Brings a client and its sandbox server up to a role standing in the main scene, ready to meet
 * NPCs. The constructor prepares bundles and preloads before it enters at the gate, then steps
 * until the scene and the own player are there. Both waits settle the server in every step, so
 * that messages keep flowing while the scene fills.
 */
#include "support/game/npc_world.h"

#include "app/game_process_mgr.h"
#include "assets/asset_bundle_mgr.h"
#include "quests/talk/npc_talk_ui.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/preloads.h"
#include "support/game/wire.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"
#include "world/stage/stage_mgr.h"

namespace wm::test {

NpcWorld::NpcWorld(const std::function<void(sandbox::Session&)>& arrange) {
    AssetBundleMgr::Instance().TakeBundlesAsPresent(WM_CONTENT_DIR "/bundles");
    AssetBundleMgr::Instance().ServeEngine();
    // It holds every scene back until a login.
    WalkMgr::Instance().UnRegCheckChangeScene(&GameProcessMgr::Instance());
    FinishPreloads();
    // As the start-up's preloading does.
    NpcTalkUI::Instance().Init();
    EnterWorldAtGate(server, [&](sandbox::Session& session) {
        // The quests offered to a new role would take over the talks of their givers.
        for (const char* quest : {"setquest 1 6", "setquest 101 6", "setquest 102 6"}) {
            sandbox::RunGmCommand(session, quest);
        }
        // Runs after the quests above, so a test can set them otherwise.
        if (arrange) {
            arrange(session);
        }
    });
    // A wait that runs out is noted as a failure, but the constructor still returns.
    EXPECT_TRUE(RunUntil([this] {
        test::Settle(server);
        return StageMgr::Instance().IsMainSceneAndNoInSwitching() && PlayerMgr::Instance().GetPlayerObject();
    }));
}

void NpcWorld::Run(float seconds) {
    // Settles before the time passes, for what is already under way, and after it, for what came
    // up meanwhile.
    test::Settle(server);
    RunFor(seconds);
    test::Settle(server);
}

void NpcWorld::WaitForTownsfolk() {
    EXPECT_TRUE(RunUntil([this] {
        test::Settle(server);
        return Npc(kElder) && Npc(kNurse) && Npc(kShopkeeper) && Npc(kHairdresser) && Npc(kTailor) &&
               Npc(kFerryman) && Npc(kTrainer) && Npc(kScamp) && Npc(kRanger) && Npc(kHatchKeeper) &&
               Npc(kEggKeeper) && Npc(kFossilKeeper);
    }));
}

// Tests false while no such NPC stands in the scene, which is what `WaitForTownsfolk` polls for.
Ref<NpcObject> NpcWorld::Npc(std::uint32_t cfgId) {
    return SceneObjectMgr::Instance().GetNpcObjectByCfgId(cfgId);
}

void NpcWorld::PlacePlayer(Vec3 position) {
    // Needs the own player, which the constructor waits for.
    PlayerMgr::Instance().GetPlayerObject()->SetPosition(position);
}

}  // namespace wm::test
