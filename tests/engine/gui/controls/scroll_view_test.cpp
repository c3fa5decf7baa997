/*
 * Moves scroll views by drag, wheel, bar, spring and code, and checks where they come to rest,
 * mostly as exact positions worked out from the row sizes. The fixture builds a view from markup
 * and fills it by copying its first cell; a test then moves the view and waits until it is still
 * before it reads the position. Other tests compare the measured content with a full walk over the
 * widgets, and check paging and a list that reuses a few children for many entries.
 */
#include "engine/gui/controls/scroll_view.h"

#include <functional>

#include "engine/gui/controls/button.h"
#include "engine/gui/controls/center_on_child.h"
#include "engine/gui/controls/slider.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/layout/wrap_content.h"
#include "support/harness.h"

namespace wm {
namespace {

class ScrollViewTest : public test::GuiTest {
protected:
    void Load(std::string_view xml, int cellCount) {
        // The search takes in the root itself, as some layouts have the view as their root and
        // others hold it beside its bar.
        view = Build(xml)->GetInChildren<ScrollView>();
        cells = Find("Cells");
        for (int index = 1; index < cellCount; ++index) {
            cells->Child(0)->Clone(cells);
        }
    }

    // Twenty rows of 100 in a view of 400, so that it scrolls from y = 50 to y = 1650.
    void LoadList() {
        // Twenty rows make 2000, less the view's 400 leaves 1600 to scroll, added to the start at
        // 50. The first row's centre at 150 puts its top at 200, the view's upper edge.
        Load(R"(<Node><ScrollView name="View" at="0 50" size="300 400" padding="0 0" verticalBar="../Bar">
            <Grid name="Cells" at="0 150" columns="1"><Button size="300 100" pressScale="1"/></Grid></ScrollView>
            <ScrollBar name="Bar" at="200 0" size="20 400"><ColorRect name="Foreground"/></ScrollBar></Node>)",
             20);
        cells->Get<Grid>()->RequestReposition();
        Step();
    }

    Vec3 RestingPlace() {
        // A view still coasting or springing has no final place, so frames run until it stops;
        // rounding then allows exact comparison.
        EXPECT_TRUE(RunUntil([this] { return !view->IsMoving(); }));
        return glm::round(view->GetNode()->LocalPosition());
    }

    Handle<ScrollView> view;
    Handle<Node> cells;
};

TEST_F(ScrollViewTest, CoastsAfterADragOnACellWhichIsNoClick) {
    LoadList();
    const Rect window = view->GetPanel()->WorldRect();
    cells->Child(2)->Get<Button>()->SetOnClick([] { FAIL(); });
    Drag(cells->Child(2), {30, 200});
    const Vec3 rest = RestingPlace();
    // The drag alone reaches 50 + 200 = 250; the rest is coasting.
    EXPECT_GT(rest.y, 350);
    EXPECT_EQ(rest.x, 0);
    EXPECT_NEAR(view->GetPanel()->WorldRect().min.y, window.min.y, 0.1);
}

TEST_F(ScrollViewTest, ComesBackFromBeyondEitherEndAndWhenTheContentShrinks) {
    LoadList();
    Drag("View", {0, -300});
    EXPECT_EQ(RestingPlace().y, 50);
    // A spring rests where it ends, also beyond the end, until the view is moved.
    view->SpringTo({0, 5000, 0}, 50);
    EXPECT_EQ(RestingPlace().y, 5000);
    Drag("View", {0, -100});
    EXPECT_EQ(RestingPlace().y, 1650);
    EXPECT_EQ(view->VerticalBar()->Value(), 1);

    // Two rows of 100 are left in a view of 400, so nothing remains to scroll.
    for (int index = 2; index < cells->ChildCount(); ++index) {
        cells->Child(index)->SetActive(false);
    }
    cells->Get<Grid>()->RequestReposition();
    Step(2);
    EXPECT_EQ(RestingPlace().y, 50);
    EXPECT_FALSE(IsShown("Bar"));
}

TEST_F(ScrollViewTest, FollowsTheWheelAndItsBar) {
    LoadList();
    Scroll("View", -2);
    // Each wheel step moves 140: 50 + 2 * 140 = 330. Ten steps back would pass the start, so the
    // view ends at 50.
    EXPECT_EQ(RestingPlace().y, 330);
    Scroll("View", 10);
    EXPECT_EQ(RestingPlace().y, 50);
    TapAt({200, 0});
    // A tap on the middle of the bar goes halfway: 50 + 1600 / 2.
    EXPECT_EQ(RestingPlace().y, 850);

    // To the end, and to the end again after it has moved on.
    view->VerticalBar()->SetValue(1);
    cells->Child(0)->Clone(cells);
    cells->Get<Grid>()->RequestReposition();
    view->VerticalBar()->SetValue(1);
    // The 21st row adds 100 to the end at 1650, though the bar's value was 1 already.
    EXPECT_EQ(RestingPlace().y, 1750);
    view->Reveal(cells->Child(3));
    // Row 3 begins 300 below the first, so it stands at the view's upper edge.
    EXPECT_EQ(RestingPlace().y, 350);
}

// Each frame measures once; a cell that grows without a word is found by the bar all the same.
TEST_F(ScrollViewTest, TheBarFindsContentThatGrewUntold) {
    LoadList();
    view->SetScrollAmount({0, 1});
    // Grows evenly about its centre, from 50 to 1050 each way; the lower part stays within the
    // list, so the content goes from 2000 to 3000.
    cells->Child(0)->Get<Widget>()->SetHeight(2100);
    RunFor(1);
    // The first cell now reaches 1000 above the list.
    EXPECT_NEAR(view->VerticalBar()->BarSize(), 400.0F / 3000, 1e-4);
}

// The content is measured row by row from what was kept, and after each change, told or untold, reads as a
// walk over every widget does.
TEST_F(ScrollViewTest, TheContentMeasuresAsAWalkOverItAfterEveryChange) {
    Load(R"(<ScrollView name="View" size="300 400"><Node name="Cells" at="0 150">
        <Node name="Row" at="0 0"><ColorRect name="Plate" size="300 100"/>
            <Label name="Free" text="a" overflow="ResizeFreely" pivot="Left" at="0 0"/>
            <Label name="Held" text="Lv.12" overflow="ResizeFreely" maxWidth="200" maxLines="1" pivot="Left"
                   at="-140 20"/>
            <Node name="Deep"><ColorRect name="Mark" at="100 0" size="20 20"/></Node></Node>
        </Node><ColorRect name="Beside" at="0 -300" size="10 10"/></ScrollView>)",
         30);
    // The copies all lie where the first row does until they are spread out here.
    for (int index = 0; index < cells->ChildCount(); ++index) {
        cells->Child(index)->SetLocalPosition({0, -100.0F * static_cast<float>(index), 0});
    }
    const auto row = [this](int index) { return cells->Child(index); };
    const auto held = [&](int index) { return row(index)->Get<Label>("Held"); };
    constexpr char kLong[] = "a text long enough to reach beyond the plate";
    // The changes build on one another in this order. Some first push the bounds out and a later
    // one draws them back in, as when row 29's plate grows and is then switched off, so both
    // growing and shrinking are measured.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"a text grows untold",
         [&] { row(3)->Get<Label>("Free")->SetText("a text long enough to reach beyond the plate"); }},
        {"a text held within the plate grows", [&] { held(4)->SetText(kLong); }},
        {"a held text moves beyond the plate",
         [&] {
             held(9)->SetText(kLong);
             held(9)->GetNode()->SetLocalPosition({1000, 20, 0});
         }},
        {"a held text may take more lines",
         [&] {
             held(0)->SetText(kLong);
             held(0)->SetMaxLines(0);
         }},
        {"a widget grows", [&] { row(29)->Get<Widget>("Plate")->SetHeight(900); }},
        {"a row moves", [&] { row(0)->SetLocalPosition({0, 400, 0}); }},
        {"a node deep in a row moves", [&] { row(5)->Find("Deep")->SetLocalPosition({500, 0, 0}); }},
        {"a node deep in a row is mirrored and stretched",
         [&] {
             const Handle<Node> deep = row(10)->Find("Deep");
             deep->SetLocalPosition({-20, 30, 0});
             // The negative scale swaps left and right: the mark's centre goes to -20 - 2 * 100 =
             // -220 and its edge to -240, beyond the plate's at -150.
             deep->SetLocalScale({-2, 3, 1});
         }},
        {"a row turns", [&] { row(6)->SetLocalEulerAngles({0, 0, 30}); }},
        {"a widget is switched off", [&] { row(29)->Get<Widget>("Plate")->SetEnabled(false); }},
        {"a row is switched off", [&] { row(0)->SetActive(false); }},
        {"a row comes", [&] { row(1)->Clone(cells)->SetLocalPosition({0, -5000, 0}); }},
        {"a row goes", [&] { cells->Child(cells->ChildCount() - 1)->DestroyNow(); }},
        {"a row clips", [&] { row(7)->Add<Panel>()->SetClipping(Clipping::Hard); }},
        {"a node deep in a row goes", [&] { row(8)->Find("Deep/Mark")->DestroyNow(); }},
        {"the content's own", [&] { Find("Beside")->SetLocalPosition({-900, 0, 0}); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Called for its effect alone: the measurements are in place before the change, so a stale
        // one would show.
        view->ContentBounds();
        change();
        // Measured first: a walk would lay the grown text out, which tells.
        const Rect measured = view->ContentBounds();
        const Rect walked = *WidgetBounds(*view->GetNode(), *view->GetNode());
        EXPECT_EQ(measured.min, walked.min);
        EXPECT_EQ(measured.max, walked.max);
    }
}

// Away from the screen the view keeps its place; rows that moved meanwhile are measured once it is back.
TEST_F(ScrollViewTest, ShownAgainItStaysOrComesBackWithinTheRowsLeft) {
    LoadList();
    view->SetScrollAmount({0, 1});
    EXPECT_EQ(RestingPlace().y, 1650);
    view->GetNode()->SetActive(false);
    Step();
    view->GetNode()->SetActive(true);
    Step(2);
    EXPECT_EQ(RestingPlace().y, 1650);
    EXPECT_EQ(view->VerticalBar()->Value(), 1);

    view->GetNode()->SetActive(false);
    for (int index = 2; index < cells->ChildCount(); ++index) {
        cells->Child(index)->SetActive(false);
    }
    cells->Get<Grid>()->RequestReposition();
    Step();
    view->GetNode()->SetActive(true);
    Step(2);
    EXPECT_EQ(RestingPlace().y, 50);
}

TEST_F(ScrollViewTest, PagesSnapAndAPagerMayTakeOver) {
    Load(R"(<ScrollView name="View" size="600 300" movement="Horizontal">
        <Grid name="Cells" cell="600 300"><With class="CenterOnChild"/><Widget size="600 300"/></Grid></ScrollView>)",
         4);
    cells->Get<Grid>()->Reposition();
    RestingPlace();
    const Handle<CenterOnChild> center = cells->Get<CenterOnChild>();
    int finishes = 0;
    center->onFinished.Add(nullptr, [&] { ++finishes; });

    // 250 is less than half a page, so the speed of the drag turns the page; the slow drag of 60
    // below falls back.
    Drag("View", {-250, 0}, 0.1F);
    EXPECT_EQ(RestingPlace().x, -600);
    Drag("View", {-60, 0}, 1);
    EXPECT_EQ(RestingPlace().x, -600);

    view->onMomentumMove = [this] {
        // Counts from the spring's last target, -600, since the view itself has already been
        // dragged off it.
        view->SpringTo(view->GetNode()->Get<SpringPanel>()->target - Vec3(600, 0, 0), 8);
    };
    Drag("View", {-60, 0}, 1);
    EXPECT_EQ(RestingPlace().x, -1200);
    EXPECT_EQ(center->Centered(), cells->Child(2));
    // One for each drag; the first centring came before the counter was added.
    EXPECT_EQ(finishes, 3);
}

TEST_F(ScrollViewTest, AFewChildrenWrapThroughALongList) {
    Load(R"(<ScrollView name="View" size="300 400" padding="0 0">
        <WrapContent name="Cells" at="0 150" minIndex="-99"><Widget size="300 100"/></WrapContent></ScrollView>)",
         8);
    const Handle<WrapContent> wrap = cells->Get<WrapContent>();
    List<int> entries(8);
    wrap->onInitializeItem = [&](Handle<Node>, int child, int entry) { entries[child] = entry; };
    wrap->SortBasedOnScrollMovement();

    view->SpringTo({0, 5000, 0}, 50);
    EXPECT_EQ(RestingPlace().y, 5000);
    // The view shows entries 50 to 53, and the eight children spread evenly around them. Child 0
    // has moved on by whole rounds of eight, 6 * 8 = 48.
    EXPECT_EQ(entries, (List<int>{48, 49, 50, 51, 52, 53, 54, 55}));
    Scroll("View", -100);
    // A `minIndex` of -99 gives entries 0 to 99, so the end is 100 * 100 - 400.
    EXPECT_EQ(RestingPlace().y, 9600);
    EXPECT_EQ(std::ranges::max(entries.Items()), 99);
    view->SpringTo({0, 20000, 0}, 50);
    EXPECT_EQ(RestingPlace().y, 9600);
    view->ResetPosition();
    EXPECT_EQ(entries, (List<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace wm
