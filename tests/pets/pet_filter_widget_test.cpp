/*
 * Checks the sort bar over a list of pets and the window that narrows a list by type and rank. The
 * bar is built from a small layout, and taps on it change the key and the order that Compare then
 * reads, with a callback counting the changes. The window works differently: it gets the caller's
 * two lists and edits them in place as boxes are tapped. The confirm callback is separate from
 * those edits.
 */
#include "pets/lists/pet_filter_widget.h"

#include "engine/base/format.h"
#include "pets/lists/pet_attr_classify_ui.h"

#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

using enum ePetFilterWidgetSortOrder;
using enum ePetFilterWidgetSortType;

// Two buttons are called SortButton: the one under the root turns the order, and the one under
// SortTitleLabel opens the drop-down, so the second must be found by its longer path. The widget
// hides Container itself, as nothing in the layout does. In each key's button ButtonSprite1 marks
// descending and ButtonSprite2 ascending.
constexpr char kBar[] = R"(<Node>
    <Button name="SortButton" sprite="cell" size="80 60" at="300 0"/>
    <Node name="SortTitleLabel">
        <Button name="SortButton" sprite="cell" size="160 60"><Label name="SortLabel"/></Button>
        <Node name="Container" at="0 -200">
            <Button name="TitleButton1" sprite="cell" size="160 60" at="0 200"/>
            <Button name="SortButton1" sprite="cell" size="100 60" at="-240 0">
                <Sprite name="ButtonSprite1" sprite="cell"/><Sprite name="ButtonSprite2" sprite="cell"/></Button>
            <Button name="SortButton2" sprite="cell" size="100 60" at="-120 0">
                <Sprite name="ButtonSprite1" sprite="cell"/><Sprite name="ButtonSprite2" sprite="cell"/></Button>
            <Button name="SortButton3" sprite="cell" size="100 60" at="0 0">
                <Sprite name="ButtonSprite1" sprite="cell"/><Sprite name="ButtonSprite2" sprite="cell"/></Button>
            <Button name="SortButton4" sprite="cell" size="100 60" at="120 0">
                <Sprite name="ButtonSprite1" sprite="cell"/><Sprite name="ButtonSprite2" sprite="cell"/></Button>
            <Button name="SortButton5" sprite="cell" size="100 60" at="240 0">
                <Sprite name="ButtonSprite1" sprite="cell"/><Sprite name="ButtonSprite2" sprite="cell"/></Button>
        </Node>
    </Node>
</Node>)";

/// A bar with its drop-down of five keys. Of the sample species 17 is the top rank's myth, 4 of a lower rank;
/// species 1 joins the top rank here.
class PetFilter : public test::WindowTest {
protected:
    // Changes the row in the shared table, which Compare reaches through a pet's species id.
    PetFilter() { PetConfigMgr::Instance().GetConfig(kTopRank)->Rank = ePetRank::ePR_Orange; }

    static constexpr std::uint32_t kTopRank = 1;
    static constexpr std::uint32_t kMyth = 17;
    static constexpr std::uint32_t kLower = 4;

    static Ref<MSG::MsgPetInfo> Pet(std::uint64_t id, std::uint32_t species, std::uint32_t level) {
        auto pet = MakeRef<MSG::MsgPetInfo>();
        pet->petObjId = id;
        pet->petCfgId = species;
        pet->level = level;
        return pet;
    }

    // The order of these members matters: the widget is built from the bar, and its callback
    // writes to the counter, so both must exist before it.
    Handle<Node> bar = Build(kBar);
    int sortChanges = 0;
    PetFilterWidget widget{bar, [this] { ++sortChanges; }, {}};
};

TEST_F(PetFilter, TheNextOrderIsDescendingExceptFromDescending) {
    EXPECT_EQ(PetFilterWidgetSortOrderTool::NextOrder(ePFWSO_None), ePFWSO_Desc);
    EXPECT_EQ(PetFilterWidgetSortOrderTool::NextOrder(ePFWSO_Asc), ePFWSO_Desc);
    EXPECT_EQ(PetFilterWidgetSortOrderTool::NextOrder(ePFWSO_Desc), ePFWSO_Asc);
}

TEST_F(PetFilter, TheToggleTurnsTheOrderAndTheDropDownChoosesAKeyDescendingOrTurnsTheCurrentOne) {
    EXPECT_EQ(TextOf(bar->Find("SortTitleLabel/SortButton/SortLabel")), "Level↓");
    EXPECT_FALSE(bar->Find("SortTitleLabel/Container")->ActiveSelf());

    Tap(bar->Find("SortButton"));
    EXPECT_EQ(widget.GetSortOrder(), ePFWSO_Asc);
    // ActiveSelf reads the node's own flag, so the mark can be checked while the drop-down around
    // it is hidden.
    EXPECT_TRUE(bar->Find("SortTitleLabel/Container/SortButton1/ButtonSprite2")->ActiveSelf());
    Tap(bar->Find("SortButton"));
    EXPECT_EQ(widget.GetSortOrder(), ePFWSO_Desc);

    // Choosing a key closes the drop-down, so it is opened again before each choice.
    Tap(bar->Find("SortTitleLabel/SortButton"));
    Tap(bar->Find("SortTitleLabel/Container/SortButton1"));
    EXPECT_EQ(widget.GetSortOrder(), ePFWSO_Asc) << "the current key again";
    Tap(bar->Find("SortTitleLabel/SortButton"));
    Tap(bar->Find("SortTitleLabel/Container/SortButton3"));
    EXPECT_EQ(widget.GetSortType(), ePFWST_Star);
    EXPECT_EQ(widget.GetSortOrder(), ePFWSO_Desc) << "a new key";
    EXPECT_EQ(TextOf(bar->Find("SortTitleLabel/SortButton/SortLabel")), "Stars↓");
    EXPECT_TRUE(bar->Find("SortTitleLabel/Container/SortButton3/ButtonSprite1")->ActiveSelf());
    EXPECT_FALSE(bar->Find("SortTitleLabel/Container/SortButton1/ButtonSprite2")->ActiveSelf());
    EXPECT_FALSE(bar->Find("SortTitleLabel/Container")->ActiveSelf());
    // Two turns by the toggle, the current key tapped again and the new key make four; opening the
    // drop-down twice adds nothing.
    EXPECT_EQ(sortChanges, 4);
}

TEST_F(PetFilter, PetsSortByTheirKeyThenTheirIdsAndTopRankedMythsByTheirMythAlone) {
    // A negative result puts the first pet ahead. Descending order holds for the ids as well, so
    // of two level 5 pets number 8 precedes number 7.
    EXPECT_LT(widget.Compare(Pet(1, kLower, 9), Pet(2, kLower, 5)), 0) << "highest level first";
    EXPECT_LT(widget.Compare(Pet(8, kLower, 5), Pet(7, kLower, 5)), 0) << "then highest id";

    Tap(bar->Find("SortTitleLabel/SortButton"));
    Tap(bar->Find("SortTitleLabel/Container/SortButton2"));
    // The second key has just been chosen and so starts descending; this tap turns it to ascending
    // for the comparisons that follow.
    Tap(bar->Find("SortButton"));
    ASSERT_EQ(widget.GetSortOrder(), ePFWSO_Asc);
    // The pet with id 9 still goes ahead of the one with id 1, which shows that the myth decides
    // before the ids are looked at.
    EXPECT_LT(widget.Compare(Pet(9, kTopRank, 1), Pet(1, kMyth, 1)), 0)
        << "a myth after the top rank, ascending";
    EXPECT_LT(widget.Compare(Pet(1, kTopRank, 1), Pet(2, kTopRank, 1)), 0) << "the same, by their ids";
    // Again the higher id goes first, this time because its species has the lower rank.
    EXPECT_LT(widget.Compare(Pet(9, kLower, 1), Pet(1, kTopRank, 1)), 0);
}

using PetClassify = test::WindowTest;

TEST_F(PetClassify, TheBoxesEditTheCallersListsAndTheAllBoxesFollowTheirRows) {
    const auto types = MakeRef<List<ePetAttributeType>>(PetAttrClassifyUI::GetAllPetAttributeTypes());
    // With one rank listed, that rank's box is checked while the box for all ranks stays clear,
    // unlike the types, which start complete.
    const auto ranks = MakeRef<List<ePetRank>>(List<ePetRank>{ePetRank::ePR_Orange});
    int confirmed = 0;
    PetAttrClassifyUI::Instance().Show(types, ranks, [&confirmed] { ++confirmed; });
    Settle();
    EXPECT_TRUE(IsShown("PetAttrClassifyUI/TopContainer/SelectButton/NewSprite"));
    EXPECT_TRUE(IsShown("PetAttrClassifyUI/DownContainer/SelectButton1/NewSprite"))
        << "the highest rank first";
    EXPECT_FALSE(IsShown("PetAttrClassifyUI/DownContainer/SelectButton/NewSprite"));

    // A tap on the checked box for all types empties the list, so the taps below start from
    // nothing.
    Tap("PetAttrClassifyUI/TopContainer/SelectButton");
    EXPECT_TRUE(types->empty());
    EXPECT_FALSE(IsShown("PetAttrClassifyUI/CenterContainer/SelectButton7/NewSprite"));
    // The boxes are numbered from 1 up to and including ePAT_Cnt, so the loop must take in its
    // end; stopping before it would leave 17 types and the box for all unchecked.
    for (int type = 1; type <= static_cast<int>(ePetAttributeType::ePAT_Cnt); ++type) {
        Tap(Format("PetAttrClassifyUI/CenterContainer/SelectButton{0}", type));
    }
    EXPECT_EQ(types->Count(), 18);
    EXPECT_TRUE(IsShown("PetAttrClassifyUI/TopContainer/SelectButton/NewSprite")) << "all checked one by one";
    // Orange was the one rank listed, so unchecking its box leaves the caller's list empty.
    Tap("PetAttrClassifyUI/DownContainer/SelectButton1");
    EXPECT_TRUE(ranks->empty());
    EXPECT_EQ(confirmed, 0) << "only the confirm tells the owner";
}

}  // namespace
}  // namespace wm
