/*
 * Builds small windows from markup and compares where grids, tables, rows and anchored widgets
 * land with exact numbers. At reads a node's place within its parent and EdgesOf a widget's edges
 * in the world, so the two differ once a parent moves or is scaled. Some tests call Reposition and
 * read the result at once; others change something and must run Step first.
 */
#include <functional>

#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/ui_root.h"
#include "engine/tween/transform_tweens.h"
#include "support/harness.h"

namespace wm {
namespace {

class LayoutComponentsTest : public test::GuiTest {
protected:
    Vec2 At(const test::Target& target) const { return glm::round(Vec2(Find(target)->LocalPosition())); }

    // The four numbers read left, bottom, right, top, with y growing upwards.
    Vec4 EdgesOf(const test::Target& target) const {
        const Rect rect = Get<Widget>(target)->WorldRect();
        return glm::round(Vec4(rect.min, rect.max));
    }
};

TEST_F(LayoutComponentsTest, AGridSortsByNameAsTextWhenAsked) {
    const Handle<Node> node = Build(R"(<Grid cell="100 50" columns="2" sorting="Alphabetic">
        <Node name="9"/><Node name="10"/><Node name="0" active="false"/><Node name="2"/></Grid>)");
    // As text the order is 10, 2, 9. The inactive 0 takes no cell, so 9 is third and opens the
    // second row at y -50.
    const Handle<Grid> grid = node->Get<Grid>();
    EXPECT_EQ(At("10"), Vec2(0, 0));
    EXPECT_EQ(At("2"), Vec2(100, 0));
    EXPECT_EQ(At("9"), Vec2(0, -50));

    // The request alone moves nothing. Only in Step does 0 sort first and push 9 on to the fourth
    // cell, (100, -50).
    Find("0")->SetActive(true);
    grid->RequestReposition();
    EXPECT_EQ(At("9"), Vec2(0, -50));
    Step();
    EXPECT_EQ(At("9"), Vec2(100, -50));

    // With no column count the three rows fill downwards: 0, 10 and 2 make the first column and 9
    // opens the second at (100, 0). The cells' positions span 100 by 100, so the centre pivot
    // shifts them by (-50, 50). Reposition does this at once, even on an inactive node.
    node->SetActive(false);
    grid->columns = 0;
    grid->rows = 3;
    grid->pivot = Pivot::Center;
    grid->Reposition();
    EXPECT_EQ(At("9"), Vec2(50, 50));
}

// A grid asked again with nothing changed leaves its rows as they lie, so each change that places a child
// elsewhere must be seen.
TEST_F(LayoutComponentsTest, AGridAskedAgainFollowsEachChangeThatPlacesItsChildren) {
    // Children are listed in sibling order, not in the order of their cells, so the renamed z is
    // written first although it is placed last.
    const auto places = [](const Node& grid) {
        std::string text;
        for (const Handle<Node>& child : grid.Children()) {
            const Vec3 at = glm::round(child->LocalPosition());
            text += Format("{0} {1} {2}; ", child->Name(), at.x, at.y);
        }
        return text;
    };
    struct Case {
        const char* change;
        Grid::Sorting sorting;
        std::function<void(Node& grid)> make;
        const char* placed;
    };
    // A child switched off gives up its cell but keeps its old position, so a and b both read 0 0
    // in that case.
    const Case cases[] = {
        {"nothing", Grid::Sorting::None, [](Node&) {}, "a 0 0; b 100 0; c 0 -50; "},
        {"moved by hand", Grid::Sorting::None, [](Node& grid) { grid.Child(1)->SetLocalPosition({7, 7, 0}); },
         "a 0 0; b 100 0; c 0 -50; "},
        {"switched off", Grid::Sorting::None, [](Node& grid) { grid.Child(0)->SetActive(false); },
         "a 0 0; b 0 0; c 100 0; "},
        {"moved among siblings", Grid::Sorting::None, [](Node& grid) { grid.Child(2)->SetSiblingIndex(0); },
         "c 0 0; a 100 0; b 0 -50; "},
        {"a new child", Grid::Sorting::None, [](Node& grid) { Node::Create("d", &grid); },
         "a 0 0; b 100 0; c 0 -50; d 100 -50; "},
        {"one gone", Grid::Sorting::None, [](Node& grid) { grid.Child(0)->DestroyNow(); },
         "b 0 0; c 100 0; "},
        {"renamed", Grid::Sorting::Alphabetic, [](Node& grid) { grid.Child(0)->SetName("z"); },
         "z 0 -50; b 0 0; c 100 0; "},
        {"a wider cell", Grid::Sorting::None, [](Node& grid) { grid.Get<Grid>()->cell = {200, 50}; },
         "a 0 0; b 200 0; c 0 -50; "},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.change);
        const Handle<Node> node = Build(
            R"(<Grid cell="100 50" columns="2"><Node name="a"/><Node name="b"/><Node name="c"/></Grid>)");
        node->Get<Grid>()->sorting = each.sorting;
        node->Get<Grid>()->Reposition();
        each.make(*node);
        node->Get<Grid>()->Reposition();
        EXPECT_EQ(places(*node), each.placed);
        node->DestroyNow();
    }
}

// Frame reaches 5 beyond the 90 by 40 text on every side, so the first row is 50 high. The two
// icons make 60 once their grid has spread them, and 50 + 10 + 60 + 10 puts the top of Last at
// -130.
TEST_F(LayoutComponentsTest, ATableMeasuresItsRowsAfterTheyAreLaidOut) {
    const Handle<Node> table = Build(R"(<Table gap="0 10" scale="0">
        <Node name="Tall">
          <Widget name="Frame" anchorTo="../Text" stretch="Both" margin="-5 -5 -5 -5"/>
          <Widget name="Text" size="90 40" pivot="TopLeft"/></Node>
        <Grid name="Icons" columns="1" cell="30 30"><Widget size="30 30"/><Widget size="30 30"/></Grid>
        <Widget name="Last" size="60 20"/></Table>)");
    table->SetLocalScale(Vec3(1));
    EXPECT_EQ(EdgesOf("Frame"), Vec4(0, -50, 100, 0));
    EXPECT_EQ(EdgesOf("Last"), Vec4(0, -150, 60, -130));
}

// A label held to one line is left unmeasured only where no text of it could reach beyond its row.
TEST_F(LayoutComponentsTest, ATableCountsAHeldLabelWhereItCouldReachBeyondItsRow) {
    // The label in Across is centred on its row's lower edge, so half of it hangs below: Bare
    // starts at 210 + 20 + 10 = 240 under the top.
    const Handle<Node> table = Build(R"(<Table gap="0 10" scale="0">
        <Widget name="Within" size="300 100" pivot="TopLeft">
          <Label text="Lv.12" overflow="ResizeFreely" maxWidth="200" maxLines="1" pivot="Left" at="10 -30"/></Widget>
        <Widget name="Across" size="300 100" pivot="TopLeft">
          <Label text="12:30:05" overflow="ResizeFreely" maxWidth="200" maxLines="1" pivot="Left" at="10 -100"/>
        </Widget>
        <Widget name="Bare" size="60 20" pivot="TopLeft"/>
        <Widget name="Last" size="60 20" pivot="TopLeft"/></Table>)");
    table->SetLocalScale(Vec3(1));
    EXPECT_EQ(EdgesOf("Across"), Vec4(0, -210, 300, -110));
    EXPECT_EQ(EdgesOf("Bare"), Vec4(0, -260, 60, -240)) << "the second row's label reaches 20 below it";
    EXPECT_EQ(EdgesOf("Last"), Vec4(0, -290, 60, -270))
        << "a bare row takes nothing of the row measured before";
}

TEST_F(LayoutComponentsTest, ARowFollowsItsChildrenUnasked) {
    Build(
        R"(<Row gap="10"><Widget name="Coin" size="40 40"/><Label name="Cost"/><Widget name="Tag" size="50 20"/></Row>)");
    // The empty Cost takes neither width nor a gap: 40 + 10 + 50 makes 100, centred from -50.
    EXPECT_EQ(EdgesOf("Coin"), Vec4(-50, -20, -10, 20));
    Get<Label>("Cost")->SetText("12,000");
    Find("Tag")->SetActive(false);
    Step();
    // The text's width depends on the font, so only relations are checked: one gap after Coin, and
    // a right edge that mirrors Coin's left, as the row stays centred.
    EXPECT_EQ(EdgesOf("Cost").x, EdgesOf("Coin").z + 10);
    EXPECT_EQ(EdgesOf("Cost").z, -EdgesOf("Coin").x);
}

TEST_F(LayoutComponentsTest, AnchorsFollowTheScreenButTravelWithATweenedWindow) {
    const Handle<Node> window = Build(R"(<Node>
        <With class="TweenPosition" enabled="false" to="0 500"/><With class="TweenScale" enabled="false"/>
        <Widget name="Shade" stretch="Both"/>
        <Widget name="Close" size="80 80" anchor="TopRight" at="-40 -40">
          <Widget name="Dot" size="10 10" anchor="BottomLeft" anchorTo="Parent"/></Widget></Node>)");
    EXPECT_EQ(EdgesOf("Close"), Vec4(880, 460, 960, 540));
    EXPECT_EQ(At("Dot"), Vec2(-40, -40));

    // The second argument brings the anchored edge in by 60, from 1200 to 1140, while the
    // stretched Shade still fills the whole width.
    SetScreen(test::kScreen20x9, 40);
    EXPECT_EQ(EdgesOf("Shade"), Vec4(-1200, -540, 1200, 540));
    EXPECT_EQ(EdgesOf("Close").z, 1140);
    // Here the world is 1440 wide and the window is scaled by 1440 / 1920 = 0.75, so the button of
    // 80 measures 60.
    SetScreen(test::kScreen4x3);
    EXPECT_EQ(EdgesOf("Close"), Vec4(660, 480, 720, 540));

    const Handle<Node> copy = Find("Close")->Clone(window);
    window->Get<TweenPosition>()->Sample(1);
    Step();
    // In the window's own units the screen is 1920 by 1440, which puts the corner button at (960 -
    // 40, 720 - 40). The window now stands 500 higher; an anchor still held to the screen would
    // read 180 here, not 680.
    EXPECT_EQ(At(copy), Vec2(920, 680));
}

}  // namespace
}  // namespace wm
