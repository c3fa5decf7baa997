/*
 * Checks that dropped items hold the player still while their tips are read, and that the client
 * shows just the valid, visible ones. The first test picks up the drops of a scene; the second
 * pushes its own messages from the server, where one message describes a drop and a separate one
 * makes it visible.
 */
#include "protocol/world/drop_item.pb.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/journey.h"
#include "ui/boxes/system_tips_ui.h"
#include "world/drops/drop_item_mgr.h"
#include "world/drops/drop_item_object.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

using test::Journey;
using Ids = List<std::uint32_t>;

Ids Drops() {
    return SceneObjectMgr::Instance().GetAllObjects(eSceneNodeType::eGOT_DropItem).Keys();
}

void Pick(std::uint32_t id) {
    const Ref<SceneObject> drop = SceneObjectMgr::Instance().GetObject(eSceneNodeType::eGOT_DropItem, id);
    DropItemMgr::Instance().PickDropItem(drop.As<DropItemObject>());
}

// Describes a drop to the client but does not show it; SetVisible has to follow for the same id.
void Announce(sandbox::GameServer& server, std::uint32_t id, std::uint32_t cfgId, float x) {
    MSG::MsgDropItemObjectSync sync;
    sync.doprItemObjs = MakeRef<MSG::MsgDropItemObject>();
    sync.doprItemObjs->id = id;
    sync.doprItemObjs->cfgId = cfgId;
    sync.doprItemObjs->x = x;
    server.Push(MSG_DROPITEM_OBJECT_SYNC, sync);
}

void SetVisible(sandbox::GameServer& server, std::uint32_t id, bool visible) {
    MSG::MsgDropItemStatusSync sync;
    sync.dropItemId = id;
    sync.isVisible = visible;
    server.Push(MSG_DROPITEM_STATUS_SYNC, sync);
}

TEST_F(Journey, Drops_HoldThePlayerUntilTheirTipsEndOrAreInterrupted) {
    EnterWorld();
    EXPECT_EQ(Drops(), Ids{1});
    Gm("scene 2 -18.5 -0.6");
    WaitUntil("the meadow's drops", [] { return Drops() == Ids{2, 3}; });
    WaitUntilGone("LoadingUI");
    Shot("drop");

    Pick(2);
    WaitForText("Robin found a pouch with Lucky Acorn inside!");
    EXPECT_EQ(Drops(), Ids{3});
    Shot("drop_picked");
    TapAt({0, -380});
    WaitForText("Robin put the Lucky Acorn in the bag.");
    EXPECT_FALSE(WalkMgr::Instance().IsCanWalk());
    TapAt({0, -380});
    WaitUntil("walking", [] { return WalkMgr::Instance().IsCanWalk(); });

    Pick(3);
    WaitForText("found a pouch");
    EXPECT_FALSE(WalkMgr::Instance().IsCanWalk());
    // Closing the tips window from outside, with no tap to finish the text, has to give walking
    // back as well.
    SystemTipsUI::Instance().SetVisible(false);
    WaitUntil("walking", [] { return WalkMgr::Instance().IsCanWalk(); });
}

TEST_F(Journey, Drops_ThatAreBadOrHiddenAgainDoNotAppear) {
    EnterWorld();
    Announce(Server(), 50, 999, 0);
    Announce(Server(), 51, 1, std::numeric_limits<float>::infinity());
    Announce(Server(), 52, 1, 2);
    Announce(Server(), 53, 1, 3);
    Server().WithSession([](sandbox::Session& session) { sandbox::RunGmCommand(session, "scene 2"); });
    // 50 has a config key that does not exist and 51 an infinite x, so both end in the errors
    // expected below. 52 is hidden again, 53 is shown twice but must appear once, and 54 was never
    // described. That leaves 53 beside the scene's own 2 and 3.
    for (const std::uint32_t id : {50, 51, 52, 53, 53, 54}) {
        SetVisible(Server(), id, true);
    }
    SetVisible(Server(), 52, false);
    WaitUntil("the change of scene", [] { return Drops().Contains(53); });
    EXPECT_EQ(Drops(), (Ids{2, 3, 53}));
    test::ExpectError("no config key 999");
    test::ExpectError("not finite");
}

}  // namespace
}  // namespace wm
