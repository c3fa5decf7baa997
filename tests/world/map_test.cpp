/*
 * Opens the world map and the map of a single scene against the game's tables, and checks layout,
 * reward counts, pop-ups, zoom and red points. Some tests feed server messages through Receive and
 * others replace the map table with a row of their own. Windows and managers are shared instances,
 * so what one showing leaves behind, such as the zoom, is there at the next.
 */
#include "app/game_process_mgr.h"
#include "engine/gui/map/map_view.h"
#include "engine/gui/sprite.h"
#include "engine/gui/widget.h"
#include "protocol/pets/dex.pb.h"
#include "protocol/world/map.pb.h"
#include "protocol/world/walk.pb.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"
#include "ui/redpoint_mgr.h"
#include "world/map/map_mgr.h"
#include "world/map/map_tool.h"
#include "world/map/map_ui.h"
#include "world/map/world_map_config.h"
#include "world/map/world_map_ui.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

using MapGallery = test::WindowTest;

class Maps : public test::WindowTest {
protected:
    /// The map over the meadow, where the player stands, with its first pet area's pop-up.
    Ref<WorldMapConfig> ShowTheMeadowsPetArea() {
        // The game holds every scene back until a login.
        WalkMgr::Instance().UnRegCheckChangeScene(&GameProcessMgr::Instance());
        MSG::SceneChange change;
        change.nextsceneid = 2;
        Receive(MSG_SCENE_CHANGE, change);
        // Goes back in place directly after the change, so the rest of the test runs with the
        // usual check registered.
        WalkMgr::Instance().RegCheckChangeScene(&GameProcessMgr::Instance());
        const Ref<SceneConfig> scene = WalkMgr::Instance().GetSceneConfig();
        EXPECT_TRUE(scene && scene->IsMiniMap);
        const Ref<WorldMapConfig> meadow = WorldMapConfigMgr::Instance().GetConfigBySceneId(2);
        // Taking the front needs a scene with at least one pet area.
        MapUI::Instance().ShowUI(meadow, scene->PetAreaCfgMgr.config.Values().front());
        Settle();
        return meadow;
    }
};

TEST_F(MapGallery, World) {
    // The ids are those of the map table and also name the places' nodes, as in
    // LargeCityContainer/1000.
    WorldMapUI::Instance().ShowUI(true, {1000, 2000});
    Settle();
    Shot("world_map_pet_marks");
    Tap("LargeCityContainer/1000");
    Step(2);
    Shot("world_map_info");
    TapText("Fly");
    Step(10);
    EXPECT_TRUE(Shows("on foot")) << "the server has not opened the entry";
}

TEST_F(Maps, ThePlaceInfoLeavesThePlacesNamePlateAndTheOtherPlacesInSight) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap: one
    // ending at x 10 and one starting there are apart.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    WorldMapUI::Instance().ShowUI(true, {1000, 2000});
    Settle();
    const std::pair<const char*, const char*> places[] = {{"LargeCityContainer/1000", "1000"},
                                                          {"RoadContainer/2000", "2000"}};
    for (const auto& [place, id] : places) {
        Tap(place);
        Step(2);
        const Rect panel = Get<Widget>("SceneInfoContainer/OuterSprite")->WorldRect();
        EXPECT_FALSE(overlap(panel, Get<Widget>(Format("WorldMapName_{0}/Plate", id))->WorldRect())) << id;
        // The info may cover the icon it belongs to, so that one is left out of the check and just
        // the other place must stay in sight.
        for (const auto& [other, otherId] : places) {
            EXPECT_FALSE(std::string_view(other) != place && overlap(panel, Get<Widget>(other)->WorldRect()))
                << otherId << " under the info of " << id;
        }
        Shot(Format("world_map_info_{0}", id));
        // Closes the info, so that the next place is tapped with none open.
        Tap("SceneInfoContainer/BlurButton");
        Step(2);
    }
}

// Right of an icon on the left half, left of one on the right; below it, but never below -190.
TEST_F(Maps, ThePlaceInfoStandsBesideItsIcon) {
    struct Case {
        const char* icon;
        Vec2 info;
    };
    // The x values trace the side: -90 is 370 to the right of the icon at -460, and -50 is 350 to
    // the left of the icon at 300.
    const Case cases[] = {
        {"LargeCityContainer/1000", {-90, -270}},  // at (-460, -120)
        {"RoadContainer/2000", {-50, -190}},       // at (300, -200)
    };
    WorldMapUI::Instance().ShowUI(true, {1000, 2000});
    Settle();
    for (const auto& [icon, info] : cases) {
        Tap(icon);
        Step(2);
        const Vec3 place = Find("WorldMapUI/SceneInfoContainer")->LocalPosition();
        EXPECT_EQ(place.x, info.x) << icon;
        EXPECT_EQ(place.y, info.y) << icon;
        Tap("SceneInfoContainer/BlurButton");
        Step(2);
    }
}

// The label and the claim agree until the list is filled again.
TEST_F(Maps, AClaimGoesByTheCountsThatTheListShows) {
    const Ref<WorldMapConfig> meadow = WorldMapConfigMgr::Instance().GetConfig(2000);
    MapUI::Instance().ShowWordMapDetailUI(meadow);
    Settle();
    // Pins the label before the catches arrive, for the claim below is refused by this count.
    ASSERT_EQ(TextOf("MapUI/Bottom/RewardLabel"), "0/10");
    MSG::MsgPetDexSync dex;
    // Marks each pet of the map as caught, which would earn the reward if the claim looked at the
    // dex. The open list still says 0/10, and the tap is answered by that.
    for (const Ref<PetAreaPetConfig>& pet : MapTool::GetAreaPetConfigList(*meadow)) {
        const auto caught = MakeRef<MSG::MsgPetDexInfo>();
        caught->petId = pet->PetId;
        caught->isCatched = true;
        dex.petDex.push_back(caught);
    }
    Receive(MSG_PETDEX_SYNC, dex);
    Tap("MapUI/Bottom/RewardButton");
    RunFor(0.5F);
    EXPECT_TRUE(Shows("Catch every creature"));
}

// Showing the player's own scene again over an open map leaves its area pop-up as it is.
TEST_F(Maps, ShowingTheOwnSceneAgainKeepsTheAreaPopUp) {
    const Ref<WorldMapConfig> meadow = ShowTheMeadowsPetArea();
    ASSERT_TRUE(IsShown("MapUI/PetAreaContainer"));
    // Names no area this time; a showing that started afresh would drop the pop-up.
    MapUI::Instance().ShowUI(meadow);
    Settle();
    EXPECT_TRUE(IsShown("MapUI/PetAreaContainer"));
}

// The habitat pictures have an atlas apart from the minimap's: the pop-up finds both kinds in it.
TEST_F(Maps, TheAreaPopUpFindsTheHabitatOfEachKindOfArea) {
    ShowTheMeadowsPetArea();
    const Handle<Sprite> habitat = Get<Sprite>("MapUI/PetAreaContainer/AreaSprite");
    EXPECT_TRUE(habitat->GetAtlasSprite());
    // Just one of the two pictures can be on show, so both are looked up by name in the atlas that
    // the sprite uses.
    for (const char* picture : {"ScenePetMap_1", "ScenePetMap_5"}) {
        EXPECT_TRUE(habitat->GetAtlas()->Find(picture)) << picture;
    }
}

TEST_F(Maps, AZoomLastsFromOneShowingToTheNext) {
    const Ref<WorldMapConfig> meadow = WorldMapConfigMgr::Instance().GetConfig(2000);
    MapUI::Instance().ShowWordMapDetailUI(meadow);
    Settle();
    Tap("MapUI/ZoomInButton");
    const float zoomed = MapUI::Instance().GetMapView()->Zoom();
    // Makes sure that the tap took effect, or the comparison at the end would also hold for two
    // showings without zoom.
    ASSERT_GT(zoomed, 1);
    Tap("MapUI/CloseButton");
    Settle();
    MapUI::Instance().ShowWordMapDetailUI(meadow);
    Settle();
    EXPECT_EQ(MapUI::Instance().GetMapView()->Zoom(), zoomed);
}

TEST_F(Maps, ASpeciesOfSeveralAreasCountsOnce) {
    const auto meadow = WorldMapConfigMgr::Instance().GetConfigBySceneId(2);
    EXPECT_EQ(MapTool::GetWorldRwdBaseMsg(meadow).totalCnt, 10) << "Mossmuff lives in two of its areas";
    EXPECT_EQ(MapTool::GetMapTotalAreaCnt(meadow), 4U);
    EXPECT_FALSE(MapTool::IsHaveMapPetDexReward(*meadow));
}

TEST_F(Maps, AMapRewardOfMoreItemsThanNumbersGivesTheItemsItCounts) {
    // A header cell such as IsOpen=1 gives the value for rows that leave the column out. This row
    // has two items but a single number, so the list ends after 100000 with its 3, and 100100 is
    // dropped.
    test::FillTable<WorldMapConfigMgr>(
        "ID|SceneName|IsOpen=1|IsCanFly=0|ShowOrder=0|FlySceneId=0|GetGold=0|GetDiamond=0|GetItem|ItemNumber",
        {"1000|Nowhere|1|0|0|0|0|0|100000;100100|3"});
    const List<Ref<RewardItem>> rewards = WorldMapConfigMgr::Instance().GetConfig(1000)->GetRewardItemList();
    ASSERT_EQ(rewards.Count(), 1);
    EXPECT_EQ(rewards[0]->id, 100000U);
    EXPECT_EQ(rewards[0]->number, 3U);
}

TEST_F(Maps, TheRedPointLastsUntilTheRewardIsTaken) {
    test::FillTable<WorldMapConfigMgr>(
        "ID|SceneName|IsOpen=1|IsCanFly=0|ShowOrder=0|FlySceneId=0|GetGold=0|GetDiamond=0", {"1000|Nowhere"});
    // The sync holds a reference to this info, so a change made here later goes out with the next
    // Receive without building the message again.
    const auto info = MakeRef<MSG::MsgMapItemInfo>();
    info->mapId = 1000;
    info->isGetNpcStarRwd = {true};
    MSG::MsgMapItemInfoSync sync;
    sync.itemInfos = {info};
    // Untaken comes first, so the red point is seen to light before it is seen to go out.
    for (const bool taken : {false, true}) {
        info->isGetMapRwd = taken;
        Receive(MSG_MAP_ITEMINFO_SYNC, sync);
        EXPECT_EQ(RedpointMgr::Instance().GetValue(eRedpointType::Map), !taken);
    }
    // The list has one entry, for box 0. Box 1 lies past its end and counts as not taken.
    EXPECT_TRUE(MapMgr::Instance().IsGetNpcStarRwd(1000, 0));
    EXPECT_FALSE(MapMgr::Instance().IsGetNpcStarRwd(1000, 1));
}

}  // namespace
}  // namespace wm
