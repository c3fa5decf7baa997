/*
 * Feeds object, status and leave syncs to the NPC queue and checks which NPCs come to stand in the
 * scene and when they go. An announcement waits for a status, creation then goes nearest first,
 * and a leave is put off while a registered check refuses it. The fixture records the ids of
 * created NPCs in order, and Run gives the queue time to work.
 */
#include "battle/fight_mgr.h"
#include "engine/gui/map/map_settings.h"
#include "engine/scene/node.h"
#include "protocol/world/npc.pb.h"
#include "protocol/world/walk.pb.h"
#include "support/game/npc_world.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/check_delete_npc.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_mgr.h"
#include "world/npc/npc_object.h"
#include "world/objects/ground.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using Ids = List<std::uint32_t>;

constexpr std::uint32_t kNurseRow = 100002;

class NpcPresence : public test::NpcWorld {
protected:
    // The listener is added only after the townsfolk are there, so their creation does not end up
    // in the list a test compares.
    NpcPresence() {
        WaitForTownsfolk();
        SceneObjectMgr::Instance().OnCreateObjectAction.Add(&lifetime, [this](Ref<SceneObject> object) {
            if (object->GetObjectType() == eSceneNodeType::eGOT_Npc) {
                created.push_back(object->GetID());
            }
        });
    }

    // Puts nothing into the scene by itself; a Status with the same id has to come too.
    void Announce(std::uint32_t id, Vec3 position, std::uint32_t cfgId = kNurseRow) {
        MSG::NpcObjectSync sync;
        sync.npcObject = MakeRef<MSG::NpcObject>();
        sync.npcObject->id = id;
        sync.npcObject->cfgId = cfgId;
        WritePosition(*sync.npcObject, position);
        Receive(MSG_NPC_OBJECT_SYNC, sync);
    }

    void Status(std::uint32_t id, bool visible, List<std::uint32_t> givenItems = {}) {
        MSG::MsgNpcStatusSync sync;
        sync.npcId = id;
        sync.isVisible = visible;
        sync.giveItemState = std::move(givenItems);
        Receive(MSG_NPC_STATUS_SYNC, sync);
    }

    void Leave(std::uint32_t id) {
        MSG::LeaveSync leave;
        leave.objecttype = static_cast<std::uint32_t>(eSceneNodeType::eGOT_Npc);
        leave.objid = id;
        Receive(MSG_LEAVE_SYNC, leave);
    }

    static Ref<NpcObject> Object(std::uint32_t id) { return SceneObjectMgr::Instance().GetNpcObject(id); }
    static NpcObjectMgr& Queue() { return NpcMgr::Instance().GetNpcObjectMgr(); }

    // Offsets start at the player because the creation order goes by the distance to it.
    Vec3 Near(float x, float z) const {
        return PlayerMgr::Instance().GetPlayerObject()->GetPosition() + Vec3(x, 0, z);
    }

    Tracked lifetime;
    Ids created;
};

// Starts out refusing deletion for whichever id is asked about. The queue is given its address, so
// a test must unregister it before it goes out of scope.
struct Veto : ICheckDeleteNpc {
    bool IsCanDelete(std::uint32_t) override { return !holds; }
    bool holds = true;
};

// Holds back a scene change for as long as it stays registered.
struct SceneHold : ICheckChangeScene {
    bool IsCanChangeScene() override { return false; }
};

TEST_F(NpcPresence, ComeOnlyWithAStatusNearestFirstAndTheLaterOfTwoEqualsFirst) {
    Announce(1, Near(6, 0));
    Run(1);
    EXPECT_FALSE(Object(1)) << "no status yet";

    Announce(2, Near(3, 0));
    Announce(3, Near(0, 3));
    Announce(4, Near(-3, 0));
    for (const std::uint32_t id : {1, 2, 3, 4}) {
        Status(id, true);
    }
    Run(2);
    // Ids 2, 3 and 4 all stand 3 units away and come last to first; id 1, at 6 units, comes after
    // them although it was announced first.
    EXPECT_EQ(created, (Ids{4, 3, 2, 1}));
}

TEST_F(NpcPresence, AStormOfStatusesLeavesOneEntryWithTheLastAndStartsOneCreation) {
    Announce(1, Near(2, 0));
    Status(1, true);
    Status(1, false);
    Status(1, true, {7});
    EXPECT_EQ(Queue().QueueSize(), 1);
    Run(1);
    EXPECT_EQ(created, Ids{1});
    EXPECT_EQ(Object(1)->GetMsgStatusInfo()->giveItemState, List<std::uint32_t>{7});

    // A repeated object sync keeps the first row and place.
    Announce(1, Near(9, 9), 100001);
    Status(1, false);
    Run(1);
    EXPECT_FALSE(Object(1));
}

TEST_F(NpcPresence, LeaveWaitsForTheBattleAndTheVetoesButAStageSwitchTakesItAtOnce) {
    Announce(1, Near(2, 0));
    Announce(2, Near(-2, 0));
    Status(1, true);
    Status(2, true);
    Run(1);
    Veto veto;
    Queue().RegCheckCanWalk(&veto);
    Leave(1);
    Leave(2);
    Run(0.5F);
    EXPECT_TRUE(Object(1) && Object(2));

    veto.holds = false;
    Step();
    EXPECT_FALSE(Object(1) || Object(2));

    // A status or announcement that follows the leave keeps the NPC.
    Announce(3, Near(1, 1));
    Status(3, true);
    Run(1);
    veto.holds = true;
    Leave(3);
    Status(3, true);
    Run(0.5F);
    // The veto still holds, so an empty list shows that the status cancelled the leave, not that
    // the leave was carried out.
    EXPECT_TRUE(Queue().DeleteList().empty());

    Leave(3);
    // No Run follows: the NPC must be gone as soon as the switch begins, even with the veto still
    // refusing.
    StageMgr::Instance().OnStartSwitchGameStageAction(eGameStage::eGS_Fight, eGameStage::eGS_Main);
    EXPECT_FALSE(Object(3));
    Queue().UnRegCheckCanWalk(&veto);
}

TEST_F(NpcPresence, ACreationThatWaitsForTheSceneBuildsNothingOnceTheNpcsAreForgotten) {
    SceneHold hold;
    WalkMgr::Instance().RegCheckChangeScene(&hold);
    MSG::SceneChange change;
    change.nextsceneid = 1;
    Receive(MSG_SCENE_CHANGE, change);
    // Without a pending scene change the creation would have nothing to wait for, and the test
    // would prove nothing.
    ASSERT_TRUE(WalkMgr::Instance().IsReadySwitchScene());

    Announce(1, Near(2, 0));
    Status(1, true);
    Run(1);
    // Forgets the NPC while its creation waits. Removing the hold next lets the scene change go
    // on, and the creation must then build nothing.
    Queue().Clear();
    WalkMgr::Instance().UnRegCheckChangeScene(&hold);
    Run(1);
    EXPECT_FALSE(Object(1));
    EXPECT_FALSE(Queue().IsAnnounced(1));
}

TEST_F(NpcPresence, BadSyncsCostOnlyThemselves) {
    // A status without an announcement, an unknown row, a leave for an unknown id, a position that
    // is not a number and a blank status come in turn; none of them may stop NPC 54, announced
    // last.
    Status(50, true);
    Announce(51, Near(2, 0), 999);
    Status(51, true);
    Leave(52);
    Announce(53, {std::numeric_limits<float>::quiet_NaN(), 0, 0});
    Receive(MSG_NPC_STATUS_SYNC, MSG::MsgNpcStatusSync());
    Announce(54, Near(-2, 0));
    Status(54, true);
    Run(2);
    EXPECT_EQ(created, Ids{54});
    test::ExpectError("no config key 999");
    test::ExpectError("not finite");
}

TEST_F(NpcPresence, AModelBackFromThePoolIsMarkedOnTheMapAgain) {
    Announce(1, Near(2, 0));
    Status(1, true);
    Run(1);
    ASSERT_TRUE(Object(1));
    const Handle<Node> model = Object(1)->GetSceneNode();
    Leave(1);
    Run(1);
    ASSERT_FALSE(Object(1));

    Announce(2, Near(2, 0));
    Status(2, true);
    Run(1);
    ASSERT_TRUE(Object(2));
    // The marker check counts only if this is the model that left with the first NPC, as a fresh
    // one would not show that the marker is switched on again.
    ASSERT_EQ(Object(2)->GetSceneNode(), model) << "the pool gives the same model back";
    const Handle<MapItem> marker = model->Get<MapItem>();
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->Enabled());
}

}  // namespace
}  // namespace wm
