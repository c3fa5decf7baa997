/*
 * Feeds server messages to the world's managers and checks which scene objects come to stand, in
 * what order, and what is shown for them. The fixture's helpers fill in a protocol message and
 * hand it to Receive; the tests then let time run and read the outcome from singletons such as
 * SceneObjectMgr, PlayerMgr and the object pool. Order matters: no player object appears before
 * the main stage is entered, and other players wait for the own player's description as well. A
 * second fixture changes scenes to see what the pools keep, and the gallery tests at the end lay
 * out name and title widgets for a shot.
 */
#include "assets/local_asset_mgr.h"
#include "engine/gui/sprite.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_manager.h"
#include "login/login_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/system/player.pb.h"
#include "protocol/world/drop_item.pb.h"
#include "protocol/world/player_info.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "protocol/world/walk.pb.h"
#include "support/game/npc_world.h"
#include "support/game/window_test.h"
#include "support/languages.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/ground.h"
#include "world/objects/head_widgets.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/scene_object_pool.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"
#include "world/players/proxy_player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using enum eSceneNodeType;
using Ids = List<std::uint32_t>;

// Other players must be announced under other ids: one that comes with this id is logged as an
// error and skipped.
constexpr std::uint32_t kOwnId = 1;
constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

class SceneObjects : public test::WindowTest {
protected:
    // Installs the finder before the switch, because the stage asks it for the scene by name:
    // "Village" is loaded from "scene/main/Village". The switch runs over several frames, so the
    // helper waits for isDone. A failed ASSERT_TRUE ends this helper, not the test that called it.
    void EnterVillage() {
        SceneManager::SetSceneFinder([](const std::string& name) {
            return LocalAssetMgr::Instance().LoadSceneNode("scene/main/" + name, name);
        });
        const Ref<SceneLoad> load = StageMgr::Instance().ForceSwitchStage(eGameStage::eGS_Main, "Village");
        ASSERT_TRUE(RunUntil([&] { return load->isDone; }));
    }

    // May be sent before the main stage is there; the description is then kept and the player
    // object made on entering. The default position is the point from which the distances in the
    // ordering test are measured.
    void DescribeSelf(Vec3 position = {0, 0, -1}) {
        MSG::PlayerSelfInfoSync self;
        self.id = kOwnId;
        self.dbid = 77;
        self.name = "Robin";
        self.roleType = 2;
        self.speed = 6;
        WritePosition(self, position);
        Receive(MSG_PLAYER_SELFINFO_SYNC, self);
    }

    void Announce(std::uint32_t id, Vec3 position, std::uint32_t roleType = 1, std::string name = {}) {
        MSG::ProxyPlayerObjectSync sync;
        sync.ppObject = MakeRef<MSG::ProxyPlayerObject>();
        sync.ppObject->id = id;
        // The default name carries an unclosed markup tag on purpose: the gallery test expects
        // "[b]Guest 2" to be shown letter for letter, so a player's name must not be read as
        // markup.
        sync.ppObject->name = name.empty() ? Format("[b]Guest {0}", id) : std::move(name);
        sync.ppObject->roletype = roleType;
        sync.ppObject->speed = 4;
        WritePosition(*sync.ppObject, position);
        Receive(MSG_PROXYPLAYER_OBJECT_SYNC, sync);
    }

    // The type counts as much as the id: a leave for an NPC with id 4 does not remove player 4.
    void Leave(std::uint32_t id, eSceneNodeType type = eGOT_Player) {
        MSG::LeaveSync leave;
        leave.objecttype = static_cast<std::uint32_t>(type);
        leave.objid = id;
        Receive(MSG_LEAVE_SYNC, leave);
    }

    // The keys come in the order in which the objects were made, and the tests rely on that to
    // check who appeared first.
    static Ids Players() { return SceneObjectMgr::Instance().GetAllObjects(eGOT_Player).Keys(); }
    static Ref<SceneObject> Player(std::uint32_t id) {
        return SceneObjectMgr::Instance().GetObject(eGOT_Player, id);
    }
};

TEST_F(SceneObjects, TheOwnPlayerWaitsForTheMainStageAndTheLastDescriptionHolds) {
    DescribeSelf({3, 0, 0});
    DescribeSelf({5, 0, 1});
    // Frames pass with both descriptions received, which shows that it is the stage that holds the
    // object back. The name is known at once all the same.
    Step(3);
    EXPECT_EQ(PlayerMgr::Instance().GetRoleName(), "Robin");
    EXPECT_FALSE(PlayerMgr::Instance().GetPlayerObject());

    EnterVillage();
    const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject();
    EXPECT_EQ(Players(), Ids{kOwnId});
    // The distance is squared and leaves out the height, so 0.01 allows the player to stand up to
    // 0.1 from the second description's place. The first, at x 3, would be far outside.
    EXPECT_LT(SqrGroundDistance(player->GetPosition(), {5, 0, 1}), 0.01F);
    EXPECT_EQ(player->GetSpeed(), 6);
    // Exactly one text, so the first description has not left a second name widget behind.
    EXPECT_EQ(VisibleTexts().FindAll([](const auto& text) { return text == "Robin"; }).Count(), 1);
}

// The description arrives before the main stage, so its creation is still pending when the
// connection drops. The drop must not clear it, or the village would be entered without an own
// player.
TEST_F(SceneObjects, ACreationThatWaitsOutlivesADisconnect) {
    DescribeSelf();
    LoginMgr::Instance().OnDisConnecAction();
    EnterVillage();
    EXPECT_EQ(Players(), Ids{kOwnId});
    EXPECT_TRUE(PlayerMgr::Instance().GetPlayerObject());
}

TEST_F(SceneObjects, ARefusedRenameKeepsTheNameButIsPassedOn) {
    DescribeSelf();
    int replies = 0;
    const Tracked listener;
    PlayerMgr::Instance().OnChangeNameResAction.Add(&listener, [&](auto) { ++replies; });
    MSG::MsgPlayerChangeNameRes reply;
    reply.rolename = "Wren";
    // The same new name is sent twice. With code 1 the name stays "Robin", with code 0 it becomes
    // "Wren"; the listener hears both replies, so the count ends at 2.
    for (const auto& [code, name] : {std::pair(1, "Robin"), std::pair(0, "Wren")}) {
        reply.errorCode = code;
        Receive(MSG_PLAYER_CHANGE_NAME_RES, reply);
        EXPECT_EQ(PlayerMgr::Instance().GetRoleName(), name);
    }
    EXPECT_EQ(replies, 2);
}

// Ground distances from the own player at (0, 0, -1) are 9 for player 2 and 2 for both 3 and 4, as
// the height of 50 does not count. Of those equals 4 was announced later and comes first, then 3,
// then 2. The second announcement of 2, at distance 0, changes nothing: otherwise 2 would lead.
TEST_F(SceneObjects, OthersComeOneAtATimeNearestFirstAndTheLaterOfTwoEquals) {
    EnterVillage();
    Announce(2, {9, 0, -1});
    Announce(3, {-2, 0, -1});
    Announce(4, {2, 50, -1});
    Announce(5, {1, 0, -1});
    Announce(2, {0, 0, -1});
    // Player 5 leaves while still waiting and so never appears, although it was the nearest but
    // for the repeated 2.
    Leave(5);
    Leave(4, eGOT_Npc);
    RunFor(2);
    EXPECT_EQ(Players(), Ids{});

    DescribeSelf();
    // Long enough for one of the waiting players but not for two, which shows that they are made
    // at intervals and not all in one frame.
    RunFor(1.3F);
    EXPECT_EQ(Players(), (Ids{kOwnId, 4}));
    RunFor(5);
    EXPECT_EQ(Players(), (Ids{kOwnId, 4, 3, 2}));

    const Handle<Node> model = Player(3)->GetSceneNode();
    Leave(3);
    // A leave for the own id is ignored, so the own player stays while 3 goes. The handle to 3's
    // model then tests false, because its node is gone and not just hidden.
    Leave(kOwnId);
    Step();
    EXPECT_EQ(Players(), (Ids{kOwnId, 4, 2}));
    EXPECT_FALSE(model);
    EXPECT_FALSE(Shows("Guest 3"));
}

TEST_F(SceneObjects, BadPlayersAreLoggedAndSkipped) {
    EnterVillage();
    DescribeSelf();
    // The own player stands already, and a position that is not finite must neither move nor
    // remove it. Together with player 3, whose z is not a number, this gives the two "not finite"
    // errors counted below.
    DescribeSelf({kNotANumber, 0, 0});
    Announce(2, {0, 0, 0}, 9);
    Announce(3, {0, 0, kNotANumber});
    Announce(kOwnId, {0, 0, 0});
    // A good player after the bad ones shows that a skipped entry does not block the queue behind
    // it.
    Announce(4, {8, 0, 1});
    RunFor(4);
    Leave(kOwnId);
    EXPECT_EQ(Players(), (Ids{kOwnId, 4}));
    EXPECT_EQ(test::ExpectError("not finite"), 2);
    test::ExpectError("unknown role type");
    test::ExpectError("own player's id");
}

// The reply at 0 s reaches the listener with type 1. The request at 29 s is answered from the
// cache at once, with the type that was asked for, 2, and not the stored 1. At 31.5 s the entry is
// too old, so no third answer comes on the spot.
TEST_F(SceneObjects, DetailsAreAnsweredFromTheCacheForThirtySeconds) {
    ProxyPlayerMgr& others = ProxyPlayerMgr::Instance();
    Ids answers;
    const Tracked listener;
    others.OnProxyPlayerInfoResAction.Add(&listener, [&](auto reply) { answers.push_back(reply->reqType); });
    MSG::MsgProxyPlayerInfoRes reply;
    reply.playerId = 40;
    reply.reqType = 1;
    Receive(MSG_PROXYPLAYER_INFO_RES, reply);
    RunFor(29);
    others.ProxyPlayerInfoReq(40, eProxyPlayerType::CrossServer);
    RunFor(2.5F);
    others.ProxyPlayerInfoReq(40);
    EXPECT_EQ(answers, (Ids{1, 2}));
}

TEST_F(SceneObjects, PoolsReuseModelsAndTakeBackWhatWasAttached) {
    SceneObjectPool& pool = SceneObjectPool::Instance();
    const Handle<Node> elder = pool.SpawnNpc("Elder");
    const Handle<Node> pouch = pool.SpawnDropItem("Pouch");
    // The first elder is still out, so the pool has to hand over another node.
    EXPECT_NE(pool.SpawnNpc("Elder"), elder);
    pouch->SetParent(elder);
    // Despawning the elder also returns the pouch hung on it: the test never despawns the pouch
    // itself, yet the next SpawnDropItem yields the same node. Left attached, it would be hidden
    // or reused along with the NPC's model.
    pool.DespawnNPC(elder);
    EXPECT_FALSE(pouch->IsChildOf(elder));
    EXPECT_EQ(elder->Name(), "Elder");
    EXPECT_EQ(pool.SpawnNpc("Elder"), elder);
    EXPECT_EQ(pool.SpawnDropItem("Pouch"), pouch);
    EXPECT_EQ(pouch->Name(), "pool_object_Pouch");
}

TEST_F(SceneObjects, APickUpIsToldToTheEndThroughADisconnect) {
    EnterVillage();
    DescribeSelf();
    Step();
    MSG::MsgDropItemPickItemRes picked;
    picked.dropItemCfgId = 1;
    Receive(MSG_DROPITEM_PICKITEM_RES, picked);
    ASSERT_TRUE(RunUntil([&] { return Shows("found a pouch"); }));
    // The connection drops between the first line and the second. The tap must still lead on to
    // "in the bag", so a disconnect may not close the telling halfway.
    LoginMgr::Instance().OnDisConnecAction();
    TapAt({0, -380});
    EXPECT_TRUE(RunUntil([&] { return Shows("in the bag"); }));
}

class ScenePools : public test::NpcWorld {
protected:
    // Waits for both managers: WalkMgr must know the new scene id and StageMgr must have finished
    // its switch, since either alone may be true while the other is still under way.
    void ChangeScene(int sceneId) {
        MSG::SceneChange change;
        change.nextsceneid = sceneId;
        Receive(MSG_SCENE_CHANGE, change);
        ASSERT_TRUE(RunUntil([&] {
            return WalkMgr::Instance().IsInSceneId(sceneId) &&
                   StageMgr::Instance().IsMainSceneAndNoInSwitching();
        }));
    }
};

TEST_F(ScenePools, AnotherSceneEmptiesOnlyTheNpcPool) {
    ChangeScene(2);
    SceneObjectPool& pool = SceneObjectPool::Instance();
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(1);
    const Handle<Node> elder = pool.SpawnNpc("Elder");
    const Handle<Node> pet = pool.SpawnPet(*species);
    const Handle<Node> pouch = pool.SpawnDropItem("Pouch");
    // All three go back to their pools before the change, so the test looks at idle objects. The
    // NPC's node is destroyed with the scene, while the pet and the pouch come back as the same
    // nodes.
    pool.DespawnNPC(elder);
    pool.DespawnPet(pet);
    pool.DespawnDropItem(pouch);

    ChangeScene(1);
    EXPECT_FALSE(elder);
    EXPECT_EQ(pool.SpawnPet(*species), pet);
    EXPECT_EQ(pool.SpawnDropItem("Pouch"), pouch);
}

using HeadWidgetGallery = SceneObjects;

TEST_F(HeadWidgetGallery, NamesAndTitles) {
    using enum ePlayerTitleType;
    EnterVillage();
    DescribeSelf();
    Announce(2, {-3, 0, -1});
    Announce(3, {3, 0, -1}, 2);
    RunFor(3);
    const Handle<Node> elder = SceneObjectPool::Instance().SpawnNpc("Elder");
    elder->SetPosition({6, 0, 0});
    SceneObjectNameWidget(elder->FindByName("HEAD"), eGOT_Npc).SetName("Elder Rowan");

    SceneObjectTitleWidget title(Player(2)->GetHeadSceneNode(), eGOT_Player);
    // Returns the name of the first sprite under the panel, or an empty string when there is none.
    // Type 11 is asked for after 103 has been shown, so the empty answer also proves that the
    // earlier title's sprite was taken away.
    const auto shownSprite = [&](int type) {
        title.SetTitle(static_cast<ePlayerTitleType>(type));
        title.SetVisible(true);
        const auto sprites = Find("PlayerPanel")->GetAllInChildren<Sprite>(false);
        return sprites.empty() ? "" : sprites.front()->SpriteName();
    };
    EXPECT_EQ(shownSprite(103), "arena_title_103");
    EXPECT_EQ(shownSprite(11), "");
    EXPECT_EQ(shownSprite(5), "pvp_chenghao05");
    SceneObjectTitleWidget(Player(3)->GetHeadSceneNode(), eGOT_Player).SetTitle(ePTT_TitleLevel_106);
    Step();
    EXPECT_TRUE(Shows("[b]Guest 2"));
    Shot("head_widgets");
}

TEST_F(HeadWidgetGallery, NamesInEveryLanguage) {
    constexpr int kColumns = 6;
    EnterVillage();
    DescribeSelf({0, 0, -3});
    int index = 0;
    for (const test::SpokenLine& spoken : test::kEveryLanguage) {
        // Fills rows of six, 1.4 apart, with x running from -3.5 to 3.5. Index 8 falls in column 2
        // of row 1, at x -0.7 and z -0.1; the division of the two ints drops the remainder.
        const Vec3 spot(static_cast<float>(index % kColumns) * 1.4F - 3.5F, 0,
                        static_cast<float>(index / kColumns) * 1.4F - 1.5F);
        // Ids start at 2 because 1 is the own player's, and their parity makes the role type
        // alternate between 1 and 2.
        const auto id = static_cast<std::uint32_t>(index + 2);
        Announce(id, spot, id % 2 + 1, std::string(spoken.name));
        ++index;
    }
    // Players come into sight a few at a time.
    RunFor(25);
    Shot("head_widgets_languages");
}

}  // namespace
}  // namespace wm
