/*
 * Plays two journeys: one crosses between two scenes by map tap, joystick and flight, the other
 * fills a place's pet count and takes its reward. The long one is a single chain in which each leg
 * starts where the last one left the player, so a position check after a leg also vouches for the
 * start of the next. Positions come from the client's managers, and the server's wire log shows
 * what the walk reported.
 */
#include "engine/gui/map/map_view.h"
#include "protocol/world/walk.pb.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/ground.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

using test::Journey;

constexpr int kVillage = 1;
constexpr int kMeadow = 2;

// The distance is squared and so is its bound: 0.6 units off gives 0.36 and passes, 1.2 units off
// gives 1.44 and fails. The scene must match too, since the same coordinates exist in both scenes.
bool IsNear(int sceneId, Vec3 spot) {
    return WalkMgr::Instance().IsInSceneId(sceneId) &&
           SqrGroundDistance(PlayerMgr::Instance().GetPlayerObject()->GetPosition(), spot) < 1;
}

TEST_F(Journey, Travel) {
    EnterWorld();
    const auto openMap = [&] {
        WaitFor("MiniMapUI/_Content/MapButton");
        Tap("MiniMapUI/_Content/MapButton");
        WaitFor("MapUI");
        RunFor(0.2F);
    };
    // Takes a world position, turns it into a point on the map picture and then, through the
    // picture's node, into the point to tap. The view is looked up at each call, so it works for
    // whichever scene's map is open.
    const auto tapMapAt = [&](Vec3 spot) {
        const Handle<MapView> view = Get<MapView>("MapUI/Container/_MapTexture");
        TapAt(Vec2(view->GetNode()->TransformPoint(Vec3(view->WorldToMap(spot), 0))));
    };
    openMap();
    Shot("travel_scene_map");
    // As many notches in as out again below, so the tap that starts the walk is made on the map at
    // its first zoom.
    for (int notch = 0; notch < 3; ++notch) {
        Tap("MapUI/ZoomInButton");
    }
    Shot("travel_scene_map_zoomed");
    for (int notch = 0; notch < 3; ++notch) {
        Tap("MapUI/ZoomOutButton");
    }
    tapMapAt({19, 0, 0});
    // Must be checked before the wait below, which would pass at once if no walk had ever begun.
    EXPECT_TRUE(AutoWalkMgr::Instance().IsAutoWalk());
    Tap("WorldMapUI/BackContainer/BackButton");
    WaitUntil("the auto walk to end", [] { return !AutoWalkMgr::Instance().IsAutoWalk(); });
    EXPECT_TRUE(IsNear(kVillage, {19, 0, 0}));
    EXPECT_TRUE(Server().Wire().Last<MSG::WalkReq>(MSG_WALK_REQ)->isAutoWalk);
    Shot("travel_portal");

    // The finger comes down already off the stick's middle and stays there while the condition is
    // polled, so the role keeps walking until it holds. The first wait covers a stick that is not
    // back yet after a loading screen.
    const auto pushStickUntil = [&](Vec2 push, const std::function<bool()>& condition) {
        WaitFor("WalkJoystick");
        const Vec2 stick = TouchPoint("WalkJoystick");
        TouchDown(stick + push);
        WaitUntil("the walk to get there", condition);
        TouchUp(stick + push);
    };
    pushStickUntil({90, 0}, [&] { return IsShown("LoadingUI"); });
    WaitUntilGone("LoadingUI");
    EXPECT_TRUE(IsNear(kMeadow, {-20, 0, 0}));
    RunFor(1);
    Shot("travel_meadow");

    pushStickUntil({90, 0}, [&] { return IsShown("MainIconUI/PickItemButton"); });
    Tap("MainIconUI/PickItemButton");
    WaitForText("found a pouch");
    // Each tap puts away one message; the second text comes only after the first is dismissed.
    TapAt({0, -380});
    WaitForText("in the bag");
    TapAt({0, -380});
    WaitFor("MainIconUI");

    pushStickUntil({-90, 0}, [&] { return IsShown("LoadingUI"); });
    WaitUntilGone("LoadingUI");
    // The way back ends at x 18, a little short of the 19 where the walk out began, so the push to
    // the right that follows can lead into the meadow again.
    EXPECT_TRUE(IsNear(kVillage, {18, 0, 0}));
    pushStickUntil({90, 0}, [&] { return IsShown("LoadingUI"); });
    WaitUntilGone("LoadingUI");

    openMap();
    Shot("travel_meadow_map");
    EXPECT_EQ(TextOf("MapUI/Bottom/RewardLabel"), "1/10") << "the first pet's species lives here";
    tapMapAt({-12, 0, 6});
    WaitForText("Who lives here?");
    Shot("travel_pet_area");
    TapAt({-800, 0});
    Tap("WorldMapUI/BackContainer/WorldButton");
    WaitUntilGone("MapUI");
    Tap("LargeCityContainer/1000");
    RunFor(0.2F);
    Shot("travel_world_map");
    TapText("Fly");
    WaitForText("Fly to Willowbrook?");
    RunFor(0.5F);
    Tap("MessageBoxUI/YesButton");
    // The loading screen of so short a flight may come and go between two looks.
    WaitUntil("the flight home", [&] { return IsNear(kVillage, {0, 0, -1}) && !IsShown("LoadingUI"); });
    WaitFor("MiniMapUI");
}

TEST_F(Journey, Travel_CatchingAllOfAPlaceEarnsItsReward) {
    EnterWorld();
    Gm("addpet 7 5");
    WaitFor("MiniMapUI/_Content/MapButton");
    Tap("MiniMapUI/_Content/MapButton");
    WaitFor("MapUI");
    EXPECT_EQ(TextOf("MapUI/Bottom/RewardLabel"), "1/1");
    Tap("MapUI/Bottom/RewardButton");
    Settle();
    // The button goes once the reward is taken, and the reward window follows.
    EXPECT_FALSE(IsShown("MapUI/Bottom/RewardButton"));
    WaitFor("RewardUI");
}

}  // namespace
}  // namespace wm
