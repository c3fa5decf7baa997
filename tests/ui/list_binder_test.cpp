#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "support/harness.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/framework/ui_multi_row_wrap_content_template.h"
#include "ui/framework/ui_table_template.h"

namespace wm {
namespace {

class NumberCell : public ListCell {
public:
    void Fill(int number) { Bind<Label>()->SetText(ToString(number)); }
    void Clear() override { Bind<Label>()->SetText(""); }
};

// A row of the given height, named to sort by its place.
class RowCell : public ListCell {
public:
    void Fill(int place, float height) {
        SetOrder(place);
        Bind<Widget>()->SetHeight(height);
    }

    float Top() const {
        return GetSceneNode()->LocalPosition().y + GetSceneNode()->Get<Widget>()->Height() / 2;
    }
};

class ListBinders : public test::GuiTest {
protected:
    Handle<Node> BuildList(std::string_view container) {
        return Build(Format(R"(<Node active="false">
            <ScrollView name="View" size="300 300">{0}</ScrollView>
            <Label name="Template" size="100 100"/>
        </Node>)",
                            container));
    }
};

TEST_F(ListBinders, AGridFollowsItsItemsAndReusesNodes) {
    const auto root = BuildList("<Grid name='Grid' at='-100 100' cell='100 100' columns='3'/>");
    root->SetActive(true);
    UIGridTemplate<int, NumberCell> grid(root->Get<Grid>("View/Grid"), root->Find("Template"));
    grid.Show(List<int>{7, 30, 4}, std::identity(), &NumberCell::Fill);
    const auto kept = grid.GetValue(4);
    EXPECT_FALSE(grid.Add(4, MakeRef<NumberCell>()));

    grid.Show(List<int>{4, 12}, std::identity(), &NumberCell::Fill);
    Step();
    EXPECT_EQ(grid.GetValue(4), kept);
    EXPECT_EQ(kept->GetSceneNode()->LocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(grid.GetValue(12)->GetSceneNode()->LocalPosition(), Vec3(100, 0, 0));
    EXPECT_EQ(root->Find("View/Grid")->ChildCount(), 3);
    EXPECT_EQ(VisibleTexts().Count(), 2);
    EXPECT_EQ(grid.GetKeyBySceneNode(grid.GetValue(12)->GetSceneNode()), 12);
    EXPECT_FALSE(grid.DeleteNoInList({4, 12}));
    EXPECT_FALSE(grid.GetValue(7));
}

// Users walk the cells in this order, and a mail window asks the server for its mails in it.
TEST_F(ListBinders, AKeyAddedAfterRemovalsTakesThePlaceOfTheEntryRemovedLast) {
    const auto root = BuildList("<Grid name='Grid' cell='100 100' columns='3'/>");
    UIGridTemplate<int, NumberCell> grid(root->Get<Grid>("View/Grid"), root->Find("Template"));
    for (const int key : {1, 2, 3}) {
        grid.GetOrAdd(key);
    }
    grid.Remove(1);
    grid.Remove(3);
    grid.GetOrAdd(4);
    grid.GetOrAdd(5);
    grid.GetOrAdd(6);
    EXPECT_EQ(grid.GetAllGridItem().Keys(), (List<int>{5, 2, 4, 6}));
    EXPECT_EQ(grid.GetValues()[0], grid.GetValue(5));
}

// Nodes copied ahead are taken as copies made at each add would be, spares first: the grid's children, their
// order and what they show are the same. The node an add takes is known before it.
TEST_F(ListBinders, NodesReservedAheadLeaveTheGridAsCopiesMadeAtEachAdd) {
    const auto build = [this](bool reserve) {
        const auto root = BuildList("<Grid name='Grid' at='-100 100' cell='100 100' columns='3'/>");
        root->SetActive(true);
        UIGridTemplate<int, NumberCell> grid(root->Get<Grid>("View/Grid"), root->Find("Template"));
        for (const int key : {1, 2, 3}) {
            grid.GetOrAdd(key)->Fill(key);
        }
        grid.Remove(2);
        if (reserve) {
            EXPECT_EQ(grid.ReserveNodes(4).Count(), 3) << "one spare";
            EXPECT_EQ(root->Find("View/Grid")->ChildCount(), 6);
            EXPECT_EQ(grid.GetAllGridItem().Count(), 2) << "no entry made";
        }
        for (const int key : {4, 5, 6, 7}) {
            const Handle<Node> next = grid.NextNode();
            const Ref<NumberCell> cell = grid.GetOrAdd(key);
            // Empty only for a node copied at the add.
            EXPECT_TRUE(next ? cell->GetSceneNode() == next : !reserve && key != 4) << key;
            cell->Fill(key);
        }
        Step();
        List<std::string> shown;
        for (const Handle<Node>& child : root->Find("View/Grid")->Children()) {
            const Vec3 at = child->LocalPosition();
            shown.push_back(
                Format("{0} {1} {2} {3}", child->ActiveSelf(), child->Get<Label>()->Text(), at.x, at.y));
        }
        root->Destroy();
        return shown;
    };
    const List<std::string> copiedAtEachAdd = build(false);
    EXPECT_EQ(copiedAtEachAdd.Count(), 6);
    EXPECT_EQ(build(true), copiedAtEachAdd);
}

TEST_F(ListBinders, ATableReusesItsOldestSpareNodeAsItWas) {
    const auto root = BuildList("<Table name='Table'/>");
    UITableTemplate<std::string, NumberCell> table(root->Get<Table>("View/Table"), root->Find("Template"));
    table.GetOrAdd("a")->Fill(1);
    table.GetOrAdd("b")->Fill(2);
    table.RemoveAll();
    EXPECT_EQ(table.GetOrAdd("c")->GetSceneNode()->Get<Label>()->Text(), "1");
    EXPECT_FALSE(table.Remove("a"));
}

// The rows that stay keep their measures; a spare node that shows a new row is measured again.
TEST_F(ListBinders, ATableMeasuresTheRowsThatComeAndThoseThatChangeInPlace) {
    const auto root = BuildList("<Table name='Table' sorting='Alphabetic'/>");
    root->SetActive(true);
    UITableTemplate<std::string, RowCell> table(root->Get<Table>("View/Table"), root->Find("Template"));
    table.GetOrAdd("a")->Fill(0, 50);
    table.GetOrAdd("b")->Fill(1, 30);
    table.GetOrAdd("c")->Fill(2, 40);
    Step();
    EXPECT_EQ(table.GetValue("c")->Top(), -80);

    table.Remove("a");
    table.GetOrAdd("d")->Fill(3, 70);
    Step();
    EXPECT_EQ(table.GetValue("b")->Top(), 0);
    EXPECT_EQ(table.GetValue("c")->Top(), -30);
    EXPECT_EQ(table.GetValue("d")->Top(), -70);
    table.GetOrAdd("e")->Fill(4, 10);
    Step();
    EXPECT_EQ(table.GetValue("e")->Top(), -140);

    table.GetValue("b")->Fill(1, 10);
    table.RePositionNow();
    Step();
    EXPECT_EQ(table.GetValue("e")->Top(), -120);
}

// A bare entry is the template's root and its kept node alone, sized and placed as a whole one; filled, it
// stands where it stood, with the very node it kept in that node's place; removed, it leaves no spare, so the
// next entry is whole; a spare left by a whole one is taken before a bare.
TEST_F(ListBinders, ABareTableEntryStandsAsAWholeOneWouldUntilItIsFilled) {
    const auto root = Build(R"(<Node>
        <ScrollView name="View" size="300 300"><Table name="Table" sorting="Alphabetic"/></ScrollView>
        <Widget name="Template" size="100 100">
          <Node name="Box"><Node name="Mark"/><Label name="Text" size="10 10"/><Node name="Tail"/></Node>
          <Node name="Side"/>
        </Widget>
    </Node>)");
    UITableTemplate<std::string, RowCell> table(root->Get<Table>("View/Table"), root->Find("Template"));
    table.KeepInBareEntries("Box/Text");
    table.GetOrAdd("a")->Fill(0, 50);
    const Ref<RowCell> bare = table.AddBare("b", MakeRef<RowCell>());
    bare->Fill(1, 30);
    table.GetOrAdd("c")->Fill(2, 40);
    EXPECT_FALSE(table.AddBare("b", MakeRef<RowCell>())) << "the key is taken";
    Step();
    ASSERT_TRUE(table.IsBare(*bare));
    EXPECT_FALSE(table.IsBare(*table.GetValue("a")));
    EXPECT_EQ(bare->GetSceneNode()->Get<Widget>()->Size(), Vec2(100, 30));
    EXPECT_EQ(table.GetValue("c")->Top(), -80);
    ASSERT_EQ(bare->GetSceneNode()->ChildCount(), 1);
    EXPECT_EQ(bare->GetSceneNode()->Find("Box")->ChildCount(), 1);
    const Handle<Node> kept = bare->GetSceneNode()->Find("Box/Text");
    ASSERT_TRUE(kept);

    const Handle<Node> bareNode = bare->GetSceneNode();
    const Vec3 place = bareNode->LocalPosition();
    table.Fill(*bare);
    EXPECT_FALSE(bareNode);
    const Handle<Node> whole = bare->GetSceneNode();
    EXPECT_FALSE(table.IsBare(*bare));
    EXPECT_EQ(whole->Find("Box/Text"), kept);
    EXPECT_EQ(kept->SiblingIndex(), 1);
    EXPECT_EQ(whole->Find("Box")->ChildCount(), 3);
    EXPECT_TRUE(whole->Find("Side"));
    EXPECT_EQ(whole->Name(), "000001");
    EXPECT_EQ(whole->SiblingIndex(), 1);
    EXPECT_EQ(whole->LocalPosition(), place);
    EXPECT_TRUE(whole->ActiveSelf());

    table.AddBare("d", MakeRef<RowCell>())->Fill(3, 20);
    table.Remove("d");
    Step();
    EXPECT_FALSE(table.IsBare(*table.GetOrAdd("e")));
    table.Remove("a");
    EXPECT_FALSE(table.IsBare(*table.AddBare("f", MakeRef<RowCell>()))) << "a spare is taken as it is";
}

// The view moves less than half the block of rows between two steps, so the cells follow it to the end.
TEST_F(ListBinders, AWrapListReachesItsLastEntryWithFewCells) {
    constexpr int kEntries = 1000;
    const auto root = BuildList("<MultiRowWrapContent name='Wrap' at='-100 100'/>");
    const auto content = root->Get<MultiRowWrapContent>("View/Wrap");
    UIMultiRowWrapContentTemplate<int, NumberCell> list(
        content, root->Find("Template"), [&](Handle<Node>, int key, int entry) {
            entry < kEntries ? list.GetValue(key)->Fill(entry) : list.GetValue(key)->Clear();
        });
    for (int key = 0; key < 30; ++key) {
        list.Add(key, MakeRef<NumberCell>());
    }
    content->SetEntryCount(kEntries);
    root->SetActive(true);
    Step();
    EXPECT_TRUE(VisibleTexts().Contains("8"));

    for (int step = 0; step < 83; ++step) {
        list.GetScrollView()->MoveRelative({0, 400});
    }
    RunFor(3);
    EXPECT_TRUE(VisibleTexts().Contains("999"));
    EXPECT_EQ(content->GetNode()->ChildCount(), 30);
}

// Ten rows of three, the view's centre 600 or 2600 below the first row: a cell more than half the block from
// it moves by the block, 1000, and shows the entry there, only when the row that it lands on lies within the
// limits (equal limits mean none). One step moves a cell by one block however far the view went.
TEST_F(ListBinders, AWrapCellMovesOneBlockAStepOnlyWithinTheRowLimits) {
    struct Case {
        float move;
        int lowest;
        float top;
    };
    const Case cases[] = {{500, -10, -1000}, {500, -9, 0}, {500, 0, -1000}, {2500, 0, -1000}};
    for (const Case& test : cases) {
        const auto root = BuildList("<MultiRowWrapContent name='Wrap' at='-100 100'/>");
        const auto content = root->Get<MultiRowWrapContent>("View/Wrap");
        List<std::pair<int, int>> filled;
        UIMultiRowWrapContentTemplate<int, NumberCell> list(
            content, root->Find("Template"),
            [&](Handle<Node>, int key, int entry) { filled.push_back({key, entry}); });
        for (int key = 0; key < 30; ++key) {
            list.Add(key, MakeRef<NumberCell>());
        }
        content->minIndex = test.lowest;
        root->SetActive(true);
        Step();
        EXPECT_EQ(list.GetValue(4)->GetSceneNode()->LocalPosition(), Vec3(100, -100, 0));
        filled.clear();

        list.GetScrollView()->MoveRelative({0, test.move});
        const bool moves = test.top != 0;
        EXPECT_EQ(list.GetValue(0)->GetSceneNode()->LocalPosition().y, test.top) << test.move << test.lowest;
        EXPECT_EQ(filled.Contains({0, 30}), moves) << test.move << test.lowest;
        EXPECT_EQ(list.GetScrollView()->restrictWithinPanel, !moves) << test.move << test.lowest;
    }
}

// Culling goes by the band around the view, a cell beyond it on each side, also beyond an end of the list. A
// cell that the limits keep from moving is judged where it would have gone.
TEST_F(ListBinders, AWrapListCullsByTheBandAroundItsView) {
    const auto root = BuildList("<MultiRowWrapContent name='Wrap' at='-100 100'/>");
    const auto content = root->Get<MultiRowWrapContent>("View/Wrap");
    UIMultiRowWrapContentTemplate<int, NumberCell> list(
        content, root->Find("Template"),
        [&](Handle<Node>, int key, int entry) { list.GetValue(key)->Fill(entry); });
    for (int key = 0; key < 30; ++key) {
        list.Add(key, MakeRef<NumberCell>());
    }
    const auto active = [&] {
        List<int> on;
        for (int key = 0; key < 30; ++key) {
            if (list.GetValue(key)->GetSceneNode()->ActiveSelf()) {
                on.push_back(key);
            }
        }
        return on;
    };
    // The keys from first to last of each range.
    const auto keys = [](std::initializer_list<std::pair<int, int>> ranges) {
        List<int> all;
        for (const auto& [first, last] : ranges) {
            for (int key = first; key <= last; ++key) {
                all.push_back(key);
            }
        }
        return all;
    };
    content->SetEntryCount(4);
    root->SetActive(true);
    Step();
    // The view shows rows 0 to 2; row 3 lies within a cell of it, and row 9 would have gone to row 1.
    EXPECT_EQ(active(), keys({{0, 11}, {27, 29}}));

    list.GetScrollView()->MoveRelative({0, 150});
    EXPECT_EQ(active(), keys({{3, 14}}));

    // Above the top: rows 5 to 9 would have gone to rows 5 to 1 above it.
    list.GetScrollView()->MoveRelative({0, -550});
    EXPECT_EQ(active(), keys({{15, 29}}));
}

}  // namespace
}  // namespace wm
