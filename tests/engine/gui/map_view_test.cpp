/*
 * Checks two map views of one scene, a large one that can be tapped, zoomed and dragged and a
 * small round one that follows a target, together with the markers drawn over them. The fixture
 * sets up the shared MapSettings and the window, and Mark puts a node with a MapItem into the
 * scene. Results are read as world points from taps, as colours from captured frames, or as the
 * count of vertex rebuilds after one Step.
 */
#include "engine/gui/map/map_view.h"

#include <functional>
#include <utility>

#include "engine/gui/map/map_settings.h"
#include "engine/render/renderer.h"
#include "support/harness.h"

namespace wm {
namespace {

// A scene of 100 by 50 around (50, 25).
class MapViewTest : public test::GuiTest {
protected:
    MapViewTest() {
        const Handle<MapSettings> settings = Node::Create("Settings")->Add<MapSettings>();
        settings->texture = Texture::White();
        settings->SetBounds({50, 0, 25}, {100, 9, 50});
        Build(R"(<Node>
            <MapView name="Large" size="1000 600" color="8CC063" interactive="true"/>
            <MapMarkers name="LargeIcons" view="../Large"/>
            <MapView name="Small" at="750 300" size="300 300" color="8CC063" round="true" span="30"/>
            <MapMarkers view="../Small"/>
        </Node>)");
    }

    static Handle<Node> Mark(int kind, Vec3 position) {
        const Handle<Node> marked = Node::Create("Marked");
        marked->SetPosition(position);
        marked->Add<MapItem>()->kind = kind;
        return marked;
    }
};

TEST_F(MapViewTest, TapsBecomeWorldPointsThroughZoomAndDrag) {
    const Handle<MapView> view = Get<MapView>("Large");
    List<Vec3> taps;
    view->onMapClick.Add(nullptr, [&](Vec3 point) { taps.push_back(point); });
    // The scene's 100 units fill the width of 1000, so one unit is 10 across and upwards: (200,
    // -100) lies 20 right of and 10 below the middle (50, 25). The scene is then 500 high, and the
    // tap at y 280 misses it and reports nothing.
    TapAt({200, -100});
    TapAt({0, 280});
    ASSERT_EQ(taps.Count(), 1);
    EXPECT_LT(glm::distance(taps.back(), Vec3(70, 0, 15)), 0.2F);

    view->ZoomIn(1);
    // Half the scene's width is visible now, and the drag asks for more than there is. The view
    // stops at the scene's edge, with its middle at 25.
    Drag("Large", {900, 0});
    TapAt({0, 0});
    EXPECT_LT(glm::distance(taps.back(), Vec3(25, 0, 25)), 0.2F);
    view->ZoomOut(9);
    EXPECT_EQ(view->Zoom(), 1);
}

TEST_F(MapViewTest, MarkersFollowTheirNodesAndTheSmallMapItsTarget) {
    const Handle<Node> player = Mark(1, {40, 0, 25});
    player->SetEulerAngles({0, 45, 0});
    const Handle<Node> neighbour = Mark(3, {45, 0, 30});
    Mark(2, {60, 0, 25});
    Get<MapView>("Small")->SetTarget(player);
    Step();
    Shot("maps");

    const List<Color> colors = MapSettings::Current()->markerColors;
    const auto shows = [&](Vec2 point, Color color) {
        return glm::distance(ColorAt(Capture(), point).ToVec4(), color.ToVec4()) < 0.05F;
    };
    // A marker's colour is that of its kind less one. The small map shows 30 units in 300, so the
    // neighbour, 5 right and 5 up of the player, lies 50 and 50 from its middle; the player's turn
    // of 45 degrees does not turn the map.
    EXPECT_TRUE(shows({750, 300}, colors[0]));
    EXPECT_TRUE(shows({800, 350}, colors[2]));
    EXPECT_TRUE(shows({100, 0}, colors[1]));
    // The third node is 20 units from the player, 200 on the small map, which ends 150 from its
    // middle.
    EXPECT_FALSE(shows({950, 300}, colors[1]));
    neighbour->SetActive(false);
    Step();
    EXPECT_FALSE(shows({800, 350}, colors[2]));
}

// Standing still, the maps keep their panel's vertices; whatever they follow fills them again as it moves.
TEST_F(MapViewTest, MapsAreFilledAgainOnlyWhenWhatTheyFollowMoves) {
    const Handle<Node> player = Mark(1, {40, 0, 25});
    const Handle<Node> neighbour = Mark(3, {45, 0, 30});
    Get<MapView>("Small")->SetTarget(player);
    const auto rebuildsAfter = [this](const std::function<void()>& change) {
        change();
        Step();
        return Renderer::Stats().vertexRebuilds;
    };
    // The first frame fills the maps in any case, so its count is dropped before stillness is
    // measured.
    rebuildsAfter([] {});
    EXPECT_EQ(rebuildsAfter([] {}), 0);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the target", [&] { player->SetPosition({42, 0, 25}); }},
        {"a marker", [&] { neighbour->SetPosition({46, 0, 31}); }},
        {"the arrow's heading", [&] { player->SetEulerAngles({0, 90, 0}); }},
        {"a marker gone", [&] { neighbour->SetActive(false); }},
        {"the zoom", [this] { Get<MapView>("Large")->ZoomIn(1); }},
        {"the marker sizes", [] { MapSettings::Current()->markerSizes[0] = 30; }},
    };
    // The changes add up in this order, so the neighbour has to be moved before it is switched
    // off. One rebuild is expected even where both maps show the change.
    for (const auto& [what, change] : changes) {
        EXPECT_EQ(rebuildsAfter(change), 1) << what;
        EXPECT_EQ(rebuildsAfter([] {}), 0) << "after " << what;
    }
    const List<Color> colors = MapSettings::Current()->markerColors;
    EXPECT_LT(glm::distance(ColorAt(Capture(), {750, 300}).ToVec4(), colors[0].ToVec4()), 0.05F)
        << "the player's arrow stays in the middle of the small map";
}

}  // namespace
}  // namespace wm
