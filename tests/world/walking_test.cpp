/*
 * Plays a client in a running world against a sandbox server and checks how walking, auto-walking,
 * conveyances and scene changes answer to vetoes, replies, corrections and reconnects. The fixture
 * enters the world before each test. Test bodies move the player through the two walk managers,
 * while the fixture's helpers deliver messages to the client as if the server had sent them. What
 * the client sends is counted on the server's wire once a frame has run and traffic has settled.
 * The last test needs no world and checks route search over a small table.
 */
#include "core/msg_event_type.h"
#include "engine/base/random.h"
#include "login/login_mgr.h"
#include "protocol/world/walk.pb.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"
#include "support/game/tables.h"
#include "support/game/wire.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/movement/convey_config.h"
#include "world/movement/walk_mgr.h"
#include "world/movement/walk_tool.h"
#include "world/objects/ground.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

constexpr int kVillage = 1;
constexpr int kMeadow = 2;
// NaN makes every ordered comparison false, so a distance or range test alone may let it through;
// BadSyncsAreSkipped sends it in three kinds of message.
constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
// The rows used below describe way 9, from scene 1 to scene 1, landing at (-3, 0, 1). Its
// rectangle spans x from 0.5 to 4 and z from -2 to 0, so a player at (1, 0, -1) stands inside.
constexpr char kConveyHeader[] =
    "ID|SceneId|ToScene|ToPosition=0;0;0|BackPosition=0;0;0|CenterPosition=99;0;99|ConveyRect=98;98;99;99";

// Refuses both walking and scene changes for as long as it is registered. Destroying it also ends
// its veto, as the auto-walk test shows by never unregistering it.
struct Obstruction : Tracked, ICheckCanWalk, ICheckChangeScene {
    bool IsCanWalk() override { return false; }
    bool IsCanChangeScene() override { return false; }
};

class Walking : public test::Journey {
protected:
    void SetUp() override { EnterWorld(); }

    static Ref<PlayerObject> Player() { return PlayerMgr::Instance().GetPlayerObject(); }
    // Allows less than 0.3 units of error by comparing squares: 0.2 off gives 0.04, below 0.09,
    // and passes.
    static bool IsAt(Vec3 spot) { return SqrGroundDistance(Player()->GetPosition(), spot) < 0.3F * 0.3F; }
    // Steps from where the player really is, so a refused step adds nothing to the next one.
    void StepEast() { walk.SetPosition(Player()->GetPosition() + kRight); }

    // Runs a frame and lets traffic settle before counting, so a message caused by the latest move
    // is included. The count is a running total, not the number since the last call.
    int Sent(MsgTypes type) {
        Step();
        Settle();
        return Server().Wire().Count(type);
    }

    // Keeps only the first flag of the finish callback, so `ends` holds one entry per finished
    // walk, in order.
    AutoWalkMgr::FinishAction NoteEnd() {
        return [this](bool finished, bool) { ends.push_back(finished); };
    }

    void WaitForWalk() {
        WaitUntil("the walk to end", [this] { return !autoWalk.IsAutoWalk(); });
    }

    // Addresses the player's own object, so the client has to treat the broadcast as a correction
    // of itself.
    static void Correct(int sceneId, Vec3 position) {
        MSG::WalkBrocast message;
        message.objid = Player()->GetID();
        message.sceneid = sceneId;
        WritePosition(message, position);
        test::Deliver(MSG_WALK_BROCAST, message);
    }

    // Reaches the client alone: the sandbox server is not asked to move the player.
    static void ChangeScene(int sceneId, Vec3 position = {}) {
        MSG::SceneChange change;
        change.nextsceneid = sceneId;
        WritePosition(change, position);
        test::Deliver(MSG_SCENE_CHANGE, change);
    }

    static void AnswerConveyance(int id) {
        MSG::MsgWalkForceConveyRes reply;
        reply.conveyId = id;
        test::Deliver(MSG_WALK_FORCE_CONVEY_RES, reply);
    }

    WalkMgr& walk = WalkMgr::Instance();
    AutoWalkMgr& autoWalk = AutoWalkMgr::Instance();
    List<bool> ends;
    Tracked lifetime;
};

TEST_F(Walking, EveryFourthUnitIsReportedWithItsFootsteps) {
    // Walks up to the first report, so that the distance counted towards the next one starts from
    // zero.
    while (Sent(MSG_WALK_REQ) == 0) {
        StepEast();
    }
    MsgEventType::PLAYER_WALK_ADDSTEP(40);
    for (int step = 1; step <= 4; ++step) {
        StepEast();
        // Steps 1 to 3 leave the total at 1; the fourth completes four units and raises it to 2.
        EXPECT_EQ(Sent(MSG_WALK_REQ), step < 4 ? 1 : 2);
    }
    const auto report = Server().Wire().Last<MSG::WalkReq>(MSG_WALK_REQ);
    EXPECT_TRUE(IsAt(PositionOf(*report)));
    EXPECT_GE(report->stepNumber, 40U);
}

TEST_F(Walking, AVetoEndsTheAutoWalkOnceAndDiesWithItsOwner) {
    List<bool> states;
    walk.OnChangeWalkStateAction.Add(&lifetime, [&](bool canWalk) { states.push_back(canWalk); });
    autoWalk.WalkToCurScenePosition({15, 0, 0}, NoteEnd());
    Step(5);
    const Vec3 stopped = Player()->GetPosition();
    auto veto = std::make_unique<Obstruction>();
    // From here the veto must stop both the auto-walk in progress and the manual step below, and
    // the walk must report its failure once, not once per frame.
    walk.RegCheckCanWalk(veto.get());
    Step(5);
    StepEast();
    EXPECT_TRUE(IsAt(stopped));
    EXPECT_EQ(ends, List<bool>{false});

    // Destroyed without being unregistered. The next step must find walking allowed again, which
    // gives the third state: true at the start, false under the veto, true after it.
    veto.reset();
    StepEast();
    EXPECT_EQ(states, (List<bool>{true, false, true}));
}

TEST_F(Walking, ADropIsNearWithinItsRangeAndLeftWhenItIsRemoved) {
    int near = 0;
    int left = 0;
    walk.OnNearSceneObjectAction.Add(&lifetime, [&](Ref<SceneObject>) { ++near; });
    walk.OnLeaveSceneObjectAction.Add(&lifetime, [&](Ref<SceneObject>) { ++left; });
    const Vec3 drop(1, 0, -11.5F);
    // Moves the player object first and then reports the same spot to the walk manager, which
    // makes it look for objects nearby without a real walk.
    const auto stepTo = [&](float distance) {
        Player()->SetPosition(drop + kRight * distance);
        walk.SetPosition(Player()->GetPosition());
        return std::pair(near, left);
    };
    EXPECT_EQ(stepTo(2.1F), std::pair(0, 0));
    EXPECT_EQ(stepTo(1.9F), std::pair(1, 0));
    // The near event fires again on a move inside the range, whereas the leave event fires once on
    // the way out. The range ends between 1.9 and 2.1.
    EXPECT_EQ(stepTo(1), std::pair(2, 0));
    EXPECT_EQ(stepTo(3), std::pair(2, 1));
    stepTo(1);
    // Removal counts as leaving even though the player stands still. The next move then finds
    // nothing, so `near` stays at 3.
    SceneObjectMgr::Instance().RemoveObject(eSceneNodeType::eGOT_DropItem, 1);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(stepTo(1), std::pair(3, 2));
}

TEST_F(Walking, AFinishCallbackMayStartTheNextWalk) {
    const Vec3 second(-3, 0, 1);
    const auto walkOn = [&](bool, bool) { autoWalk.WalkToCurScenePosition(second, NoteEnd()); };
    autoWalk.WalkToCurScenePosition({3, 0, 1}, walkOn);
    WaitForWalk();
    EXPECT_TRUE(IsAt(second));

    autoWalk.WalkToCurScenePosition({3, 0, 1}, walkOn);
    // Clear runs the finish callback, which starts a new walk from inside it. That walk must
    // survive the rest of Clear, and its arrival supplies the second true.
    autoWalk.Clear(true);
    WaitForWalk();
    EXPECT_EQ(ends, (List<bool>{true, true}));
}

TEST_F(Walking, AReplacedWalkTellsItsWatcherButNotItsCallback) {
    int watched = 0;
    autoWalk.WalkToCurScenePosition({3, 0, 1}, NoteEnd());
    autoWalk.WhenWalkEnds([&] { ++watched; });
    EXPECT_EQ(watched, 0);
    // Replacing the walk fires the watcher but drops the first callback. The watcher must not fire
    // again when the second walk ends, so the count stays at 1.
    autoWalk.WalkToCurScenePosition({-3, 0, 1});
    WaitForWalk();
    EXPECT_EQ(watched, 1);
    EXPECT_TRUE(ends.empty());
}

TEST_F(Walking, AutoWalksArriveAnywhereOnRollingGround) {
    autoWalk.WalkToScenePos(kMeadow, {-10, 0, 0}, NoteEnd());
    WaitUntil("the meadow", [this] { return !ends.empty(); });
    EXPECT_TRUE(IsAt({-10, 0, 0}));

    // Unheard by the server, the walks through tall grass start no battle.
    Server().Override(MSG_WALK_REQ, [](sandbox::Session&, const Frame&) {});

    // Here the path ends well below the surface.
    autoWalk.WalkToCurScenePosition({24.4F, 0.5F, -10.34F});
    WaitForWalk();

    constexpr int kWalks = 12;
    // A fixed seed gives the same targets on each run, so a failure can be repeated.
    Random::Seed(7);
    for (int index = 0; index < kWalks; ++index) {
        // Some lie in the stream or beyond the fence.
        autoWalk.WalkToCurScenePosition({Random::Range(-20.0F, 30.0F), 0, Random::Range(-22.0F, 22.0F)},
                                        NoteEnd());
        WaitForWalk();
    }
    // One entry comes from the walk to the meadow and twelve from the loop; the walk to the low
    // path end passed no callback.
    EXPECT_EQ(ends, List<bool>(kWalks + 1, true));

    autoWalk.WalkToCurScenePosition({500, 0, 0}, NoteEnd(), {-20, 0, 0});
    WaitForWalk();
    EXPECT_TRUE(IsAt({-20, 0, 0})) << "the fallback";
    // Without a fallback the call itself reports failure, so the result is read without waiting.
    autoWalk.WalkToCurScenePosition({500, 0, 0}, NoteEnd());
    EXPECT_FALSE(ends.back());
}

TEST_F(Walking, AConveyanceWithinTheSceneHoldsThePlayerUntilItsReply) {
    walk.GetSceneConfig()->ConveyCfgMgr.Fill(test::TableOf(kConveyHeader, {"9|1|1|-3;0;1|||4;0;0.5;-2"}), "");
    // Swallows the request, which leaves the moment and the content of the reply to the test.
    Server().Override(MSG_WALK_FORCE_CONVEY_REQ, [](sandbox::Session&, const Frame&) {});
    StepEast();
    StepEast();
    EXPECT_TRUE(IsAt({1, 0, -1}));
    EXPECT_EQ(Sent(MSG_WALK_FORCE_CONVEY_REQ), 1);

    // No row has key 77, so the reply logs an error and the player stays held; the next step must
    // not move him.
    AnswerConveyance(77);
    test::ExpectError("no config key 77");
    StepEast();
    EXPECT_TRUE(IsAt({1, 0, -1})) << "a reply for another way is no reply";
    AnswerConveyance(9);
    EXPECT_TRUE(IsAt({-3, 0, 1}));
}

// Until the next scene change: stepping into a way again asks for it again but is no new conveyance.
TEST_F(Walking, AConveyanceTakenWithinTheSceneIsRememberedUntilTheSceneChanges) {
    walk.GetSceneConfig()->ConveyCfgMgr.Fill(test::TableOf(kConveyHeader, {"9|1|1|-3;0;1|||4;0;0.5;-2"}), "");
    int entered = 0;
    walk.OnWalkConveyAction.Add(&lifetime, [&](Ref<ConveyConfig>) { ++entered; });
    const Vec3 way(1, 0, -1);
    walk.SetPosition(way);
    // The sandbox answers this request itself, so by the time the count is read the player has
    // already been carried to (-3, 0, 1).
    ASSERT_EQ(Sent(MSG_WALK_FORCE_CONVEY_REQ), 1);
    ASSERT_TRUE(IsAt({-3, 0, 1}));

    walk.SetPosition(way);
    EXPECT_EQ(Sent(MSG_WALK_FORCE_CONVEY_REQ), 2);
    EXPECT_EQ(entered, 1);
}

TEST_F(Walking, TheServerCorrectsOnlyALargeError) {
    const Vec3 start = Player()->GetPosition();
    Correct(kVillage, {17, 0, 0});
    EXPECT_TRUE(IsAt(start));
    Correct(kVillage, {19, 0, 0});
    EXPECT_TRUE(IsAt({19, 0, 0}));

    // A correction for another scene is kept, not applied. Once that scene is entered it wins over
    // the position in the scene change, so the player ends at -10 and not at -20.
    Correct(kMeadow, {-10, 0, 0});
    EXPECT_TRUE(IsAt({19, 0, 0}));
    ChangeScene(kMeadow, {-20, 0, 0});
    Settle();
    EXPECT_TRUE(IsAt({-10, 0, 0}));
}

TEST_F(Walking, AHeldSceneChangeDoesNotOutliveTheConnection) {
    Obstruction hold;
    walk.RegCheckChangeScene(&hold);
    ChangeScene(kMeadow);
    Step(3);
    EXPECT_TRUE(walk.IsReadySwitchScene());
    EXPECT_TRUE(walk.IsInSceneId(kVillage));

    // Raises the disconnect by hand while the change is still held. Lifting the veto afterwards
    // proves that the change was dropped and not merely blocked.
    LoginMgr::Instance().OnDisConnecAction();
    walk.UnRegCheckChangeScene(&hold);
    Step(3);
    EXPECT_FALSE(walk.GetSceneConfig());
}

TEST_F(Walking, NeitherAnUnansweredConveyanceNorAWaitingCorrectionOutlivesAReconnect) {
    walk.GetSceneConfig()->ConveyCfgMgr.Fill(test::TableOf(kConveyHeader, {"9|1|1|-3;0;1|||4;0;0.5;-2"}), "");
    Server().Override(MSG_WALK_FORCE_CONVEY_REQ, [](sandbox::Session&, const Frame&) {});
    StepEast();
    StepEast();
    ASSERT_EQ(Sent(MSG_WALK_FORCE_CONVEY_REQ), 1);
    const Vec3 stale(-10, 0, 7);
    Correct(kMeadow, stale);

    const Ref<PlayerObject> before = Player();
    Server().Drop();
    // A new player object marks the end of the reconnect; the player may be absent for some frames
    // in between.
    WaitUntil("the reconnect", [&] { return Player() && Player() != before; });
    Settle();
    const Vec3 back = Player()->GetPosition();
    walk.SetPosition(back - kRight);
    EXPECT_TRUE(IsAt(back - kRight)) << "the player must not wait for the old reply";

    // Enters the scene that the old correction named, where it would be applied if it were still
    // waiting.
    Gm("scene 2");
    WaitUntil("the meadow", [this] { return walk.IsInSceneId(kMeadow); });
    Settle();
    EXPECT_FALSE(IsAt(stale)) << "the correction belonged to the old connection";
}

// It stays pending, so the world holds back, until a change that can be made replaces it.
TEST_F(Walking, ASceneChangeToASceneWithoutARowWaits) {
    ChangeScene(404);
    Step(2);
    EXPECT_TRUE(walk.IsReadySwitchScene());
    // One lookup on delivery and one in each of the two frames make three.
    EXPECT_EQ(test::ExpectError("no config key 404"), 3) << "asked for again each frame";
    ChangeScene(kMeadow);
    EXPECT_FALSE(walk.IsReadySwitchScene());
    EXPECT_TRUE(walk.IsInSceneId(kMeadow));
}

TEST_F(Walking, BadSyncsAreSkipped) {
    const Vec3 start = Player()->GetPosition();
    ChangeScene(kMeadow, {kNotANumber, 0, 0});
    Correct(404, {19, 0, 0});
    Correct(kVillage, {0, 0, kNotANumber});
    MSG::UpdateSpeedSync speed;
    speed.objid = Player()->GetID();
    speed.speed = kNotANumber;
    test::Deliver(MSG_UPDATE_SPEED_SYNC, speed);
    EXPECT_EQ(test::ExpectError("no config key 404"), 1);
    // The scene change, the village correction and the speed each log this once; the correction
    // for scene 404 fails on its missing row instead.
    EXPECT_EQ(test::ExpectError("not finite"), 3);
    EXPECT_FALSE(walk.IsReadySwitchScene());
    EXPECT_TRUE(walk.IsInSceneId(kVillage));
    EXPECT_TRUE(IsAt(start));

    // Arriving shows that the bad speed was not stored, since a NaN speed would spoil each
    // position computed from it.
    autoWalk.WalkToCurScenePosition({3, 0, 1});
    WaitForWalk();
    EXPECT_TRUE(IsAt({3, 0, 1}));
}

TEST(Routes, ADirectWayComesFirstAndCyclesEnd) {
    test::FillTable<LargeAreaConveyConfigMgr>("ID|FromLargeAreaId|ToLargeAreaId|SceneId=1|Position=0;0;0",
                                              {"11|1|1", "12|1|2", "23|2|3", "31|3|1", "34|3|4", "13|1|3"});
    // From area 1, area 3 is reached directly by 13 although 12 and 23 come earlier in the table.
    // Area 4 has no direct way, and 12, 23, 34 is found before the shorter 13, 34. Area 5 is
    // unreachable, so the search must get out of the loops 1-1 and 1-2-3-1.
    const std::pair<std::uint32_t, List<std::uint32_t>> cases[] = {{3, {13}}, {4, {12, 23, 34}}, {5, {}}};
    for (const auto& [target, expected] : cases) {
        List<std::uint32_t> route;
        EXPECT_EQ(WalkTool::CaculateLargeAreaConveyPath(1, target, route), !expected.empty());
        EXPECT_EQ(route, expected) << target;
    }
}

}  // namespace
}  // namespace wm
