/*
 * Puts the reusable controls through taps, drags and passing time, each on a small layout or on
 * the test's root node. Where a control reports numbers, the fixture's listen collects them in
 * heard, and the test compares the whole run, order and repeats included. The pager, the split bar
 * and the atlas material are read directly instead. Mind the counting: the tab strip and the
 * carousel start from 0, the numbered tabs and the pages from 1.
 */
#include "engine/gui/controls/center_on_child.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/sprite.h"
#include "engine/render/material.h"
#include "support/harness.h"
#include "support/test_atlas.h"
#include "ui/visuals/scale_texcoord.h"
#include "ui/widgets/common_button_widget.h"
#include "ui/widgets/common_tab_container.h"
#include "ui/widgets/lumo_toggle_group.h"
#include "ui/widgets/lumo_turn_page.h"
#include "ui/widgets/switch_around_tool.h"
#include "ui/widgets/ui_split_progress_bar.h"
#include "ui/widgets/ui_switcher_container.h"
#include "ui/widgets/ui_tab_container.h"

namespace wm {
namespace {

class Widgets : public test::GuiTest {
protected:
    List<int> heard;
    // Captures the fixture, so it must not be called after the test's object is gone. Each test
    // has a fixture of its own and therefore starts with an empty list.
    const Action<int> listen = [this](int value) { heard.push_back(value); };
};

TEST_F(Widgets, ATabStripGrowsAndKeepsItsSelectionWhenATabIsRefused) {
    const auto strip = Build(R"(<Grid name="Tabs" cell="200 100">
        <Button name="TabButton1" size="100 100"><Node name="SelectSprite"/></Button>
    </Grid>)");
    CommonTabContainer tabs(strip, listen, [](int tab) { return tab != 2; });
    tabs.Refresh(3, nullptr);
    tabs.Select(1);
    tabs.Select(1);
    Tap("TabButton2");
    Tap("TabButton3");
    // TabButton2 is tab 1, and TabButton3 is tab 2, the one the check refuses. Three requests for
    // tab 1 give two reports; the refused tap gives none and leaves the selection mark where it
    // was.
    EXPECT_EQ(heard, (List<int>{1, 1}));
    EXPECT_TRUE(strip->Find("TabButton2/SelectSprite")->ActiveSelf());
    EXPECT_FALSE(strip->Find("TabButton3/SelectSprite")->ActiveSelf());

    tabs.Refresh(2, nullptr);
    // Shrinking hides the third button but keeps it within reach, whereas index 3 was never made
    // and gives an empty handle.
    EXPECT_FALSE(tabs.GetTabButton(2)->IsVisible());
    EXPECT_FALSE(tabs.GetTabButton(3));
}

TEST_F(Widgets, NumberedTabsIgnoreUnknownAndRefusedNumbers) {
    constexpr std::string_view kMarks = "<Node name='SelectedSprite'/><Node name='NoSelectedSprite'/>";
    const auto strip =
        Build(Format("<Node><Button name='Tab1Button'>{0}</Button><Button name='Tab2Button'>{0}"
                     "</Button></Node>",
                     kMarks));
    UITabContainer tabs(strip, listen, 2);
    tabs.SetClickCheckFunc([](int number) { return number != 1; });
    for (const int number : {2, 9, 0, 1, 2}) {
        tabs.SelectTab(number);
    }
    // 9 and 0 have no button and 1 is refused by the check, so just the two requests for 2 come
    // through. The second is reported although 2 is already selected.
    EXPECT_EQ(heard, (List<int>{2, 2}));
    EXPECT_FALSE(strip->Find("Tab1Button/SelectedSprite")->ActiveSelf());
}

TEST_F(Widgets, ACarouselWrapsAroundItsPoints) {
    const auto points = Build(R"(<Node>
        <Node name="Point1Widget"><Node name="SelectedSprite"/></Node>
        <Node name="Point2Widget"><Node name="SelectedSprite"/></Node>
    </Node>)");
    UISwitcherContainer carousel(points, 2, 2, listen);
    carousel.ResetMaxValue(3);
    // A turn takes 2 seconds and the looks are 1.1 apart, so every second look finds one due: at
    // 2.2, 4.4, 6.6 and 8.8 seconds. With the 0 reported at the start that makes five reports, and
    // the fourth wraps from 2 back to 0.
    for (int look = 0; look < 8; ++look) {
        RunFor(1.1F);
        carousel.Run();
    }
    EXPECT_EQ(heard, (List<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(carousel.GetCurIndex(), 1);
}

TEST_F(Widgets, APagerTurnsOnePageForALongEnoughDragAndStopsAtItsEnd) {
    const auto view = Build(R"(<ScrollView name="Pager" size="600 300" movement="Horizontal">
        <With class="LumoTurnPage" pageWidth="600" pageNums="2"/>
        <CenterOnChild name="Move">
          <ColorRect name="First" size="600 300"/><ColorRect name="Second" size="600 300" at="600 0"/>
        </CenterOnChild>
    </ScrollView>)");
    const auto pager = view->Get<LumoTurnPage>();
    std::string rested;
    int rests = 0;
    pager->OnChangePageAction = [&] {
        rested = pager->GetCenterSceneNode()->Name();
        ++rests;
    };
    // Each pair is a drag and the page it must end on. 40 is too short to turn a page and 90 is
    // enough; -200 on page 2 of 2 stays there, and a positive drag goes back.
    const std::pair<float, int> drags[] = {{-40, 1}, {-90, 2}, {-200, 2}, {90, 1}};
    for (const auto& [distance, page] : drags) {
        // Cleared for each drag, since even one that turns no page ends with a single report of
        // rest.
        rests = 0;
        Drag(view, {distance, 0}, 1);
        RunFor(2);
        EXPECT_EQ(pager->pageIndex(), page) << distance;
        EXPECT_EQ(rested, page == 1 ? "First" : "Second") << distance;
        // The turn's spring ends by clearing its flag only: the page comes to rest once.
        EXPECT_EQ(rests, 1) << distance;
    }
    EXPECT_FALSE(pager->IsSpringMove());
}

// A centring that the pager did not start, as a flick's, moves the page that the next turn starts from.
TEST_F(Widgets, APagerTurnsOnFromWhereItsContentLastSprangAndNeverPastAnEnd) {
    const auto view = Build(R"(<ScrollView name="Pager" size="600 300" movement="Horizontal">
        <With class="LumoTurnPage" pageWidth="600" pageNums="3"/>
        <CenterOnChild name="Move">
          <ColorRect name="First" size="600 300"/><ColorRect name="Second" size="600 300" at="600 0"/>
          <ColorRect name="Third" size="600 300" at="1200 0"/>
        </CenterOnChild>
    </ScrollView>)");
    const auto pager = view->Get<LumoTurnPage>();
    const auto centre = view->Get<CenterOnChild>("Move");
    pager->PreviousPage();
    EXPECT_FALSE(pager->IsSpringMove());

    centre->CenterOn(view->Find("Move/Second"));
    RunFor(2);
    // Counted from page 1, this turn would end on page 2. Ending on 3 shows that the pager took
    // over the centring on Second.
    pager->NextPage();
    RunFor(2);
    EXPECT_EQ(pager->pageIndex(), 3);
    EXPECT_EQ(centre->Centered()->Name(), "Third");
    pager->NextPage();
    EXPECT_FALSE(pager->IsSpringMove());
}

TEST_F(Widgets, AHighlightRunsThroughItsGroupAndPicksUpWhereItStood) {
    // Notes its number when switched in and the negative when switched out, so one list of numbers
    // shows the order of both. 0 is left free for the end of the run.
    struct Lamp : ISwitchObject {
        Lamp(int number, Action<int> listen) : number(number), listen(std::move(listen)) {}
        void OnSwitchIn() override { listen(number); }
        void OnSwitchOut() override { listen(-number); }

        int number;
        Action<int> listen;
    };
    const auto group = MakeRef<ISwitchAround>();
    group->objectList = {MakeRef<Lamp>(1, listen), MakeRef<Lamp>(2, listen)};
    // The same group given twice makes two rounds of two lamps, four turns in all, still running
    // at 3.9 seconds and over by 4.4. The last lamp is not switched out before the final callback,
    // so 2 is followed by 0 and not by -2.
    const TaskHandle run = SwitchAroundTool::DoSwitchAround({group, group}, nullptr, [this] { listen(0); });
    RunFor(3.9F);
    EXPECT_TRUE(run.IsRunning());
    RunFor(0.5F);
    EXPECT_EQ(heard, (List<int>{1, -1, 2, -2, 1, -1, 2, 0}));
}

TEST_F(Widgets, AToggleGroupReportsOnlyTheValueSwitchedOn) {
    const auto row = Build(R"(<LumoToggleGroup>
        <Toggle name="A" size="99 99" group="1"><With class="LumoToggleValue" index="1"/></Toggle>
        <Toggle name="B" size="99 99" group="1" at="200 0"><With class="LumoToggleValue" index="3"/></Toggle>
    </LumoToggleGroup>)");
    const auto group = row->Get<LumoToggleGroup>();
    // The index is the one given in LumoToggleValue, not the place in the row: A stands for 1 and
    // B for 3.
    EXPECT_EQ(group->GetToogleIndex(), 1);
    group->OnValueChangeAction = listen;
    Tap("B");
    // No toggle carries 7, so the selection stays at 3 and nothing is reported.
    group->SetToggle(7);
    EXPECT_EQ(group->GetToogleIndex(), 3);
    Tap("A");
    Tap("B");
    EXPECT_EQ(heard, (List<int>{3, 1, 3}));
}

TEST_F(Widgets, ATypedButtonPassesItsLatestDatumWhileEnabled) {
    const auto node = Build("<Button sprite='round' size='100 100'/>");
    CommonButtonWidget<int> button(node, "no label for this", listen, 1);
    button.SetData(2);
    Tap(node);
    button.SetEnabled(false);
    // The node has no "at" and lies at the origin, so this tap lands on it. Disabled, the button
    // must pass nothing on, and heard keeps the single 2 that replaced the first datum, 1.
    TapAt({0, 0});
    EXPECT_EQ(heard, List<int>{2});
    EXPECT_TRUE(node->Get<Sprite>()->IsGrey());
}

TEST_F(Widgets, ASplitBarSpreadsValuesBetweenItsMilestones) {
    const auto bar = Root()->Add<ProgressBar>();
    UISplitProgressBar split(bar);
    split.SetPeriodRatio({{10, 0.259F}, {20, 0.608F}, {30, 1}});
    // Between milestones the position runs evenly, from 0 at value 0. 5 is half of the first
    // stretch: 0.259 / 2 = 0.1295. 15 is half way from 10 to 20: 0.259 + (0.608 - 0.259) / 2 =
    // 0.4335. 31 lies past the last milestone and stays at 1.
    const std::pair<std::uint32_t, float> cases[] = {
        {0, 0}, {5, 0.1295F}, {10, 0.259F}, {15, 0.4335F}, {31, 1}};
    for (const auto& [value, position] : cases) {
        split.SetValue(value);
        EXPECT_NEAR(bar->Value(), position, 1e-5F) << value;
    }
}

TEST_F(Widgets, ASpriteTellsItsAtlasMaterialWhereItLies) {
    const Ref<Atlas> atlas = test::TestAtlas();
    const auto sprite = Root()->Add<Sprite>();
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName("quarters");
    Root()->Add<ScaleTexcoord>();
    Step();
    // "quarters" is 32 by 32 at (32, 8) of a 128 by 64 texture.
    const std::pair<const char*, float> expected[] = {
        {"_WidthRate", 0.25F}, {"_HeightRate", 0.5F}, {"_XOffset", 0.25F}, {"_YOffset", 0.625F}};
    for (const auto& [property, value] : expected) {
        EXPECT_EQ(atlas->GetMaterial()->GetFloat(property), value) << property;
    }
}

}  // namespace
}  // namespace wm
