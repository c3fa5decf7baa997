/*
 * Sends taps, long presses, drags, wheel turns and typing through the harness and checks which
 * listeners hear of them and in what order. The fixture builds one small tree, and handlers on its
 * nodes append words to a shared list. Heard() joins that list and empties it, so an expectation
 * covers what happened since the one before. Handlers added within a test stay until it ends, so
 * their words turn up in its later expectations too.
 */
#include "engine/gui/gui_input.h"

#include "engine/base/text.h"
#include "engine/gui/ui_root.h"
#include "engine/gui/widget.h"
#include "engine/platform/application.h"
#include "support/harness.h"

namespace wm::test {
namespace {

class GuiTouches : public GuiTest {
protected:
    GuiTouches() {
        // Places count from the middle: List reaches 200 each way, so Clipped, which spans 250 to
        // 350 in height, lies wholly outside it. Cover comes last and would hide the rest, so it
        // starts inactive.
        Build(R"(<Node>
            <Panel name="List" clipping="Hard" size="400 400" touchable="true">
                <Widget name="Cell" size="200 100" touchable="true"><Label text="Caption"/></Widget>
                <Widget name="Clipped" at="0 300" size="200 100" touchable="true"/>
            </Panel>
            <Node name="Bin" at="600 0" touchable="true"><Widget size="100 100"/></Node>
            <Widget name="Cover" size="2000 2000" touchable="true" active="false"/>
        </Node>)");
        cell = Get<EventListener>("Cell");
        list = Get<EventListener>("List");
        cell->onPress.Add(nullptr, [this](bool down) { heard.push_back(down ? "down" : "up"); });
        Note(cell->onClick, "click");
    }

    void Note(Event<>& event, std::string word) {
        event.Add(nullptr, [this, word] { heard.push_back(word); });
    }

    std::string Heard() { return Join(std::exchange(heard, {}), " "); }

    Handle<EventListener> cell;
    Handle<EventListener> list;
    List<std::string> heard;
};

TEST_F(GuiTouches, ATouchIsAClickUnlessItBecomesSomethingElse) {
    TapText("Caption");
    EXPECT_EQ(Heard(), "down up click");
    // With nobody listening for a long press, a long hold still ends in a click.
    LongPress("Cell");
    EXPECT_EQ(Heard(), "down up click");
    // Cell reaches 100 to either side of its middle: a move of 50 stays on it and clicks, one of
    // 150 leaves it and does not.
    Drag("Cell", {50, 0});
    EXPECT_EQ(Heard(), "down up click");
    Drag("Cell", {150, 0});
    EXPECT_EQ(Heard(), "down up");

    Note(cell->onLongPress, "long");
    Note(cell->onRelease, "release");
    LongPress("Cell", 2);
    EXPECT_EQ(Heard(), "down long up release");

    TouchDown({0, 0});
    EXPECT_TRUE(GuiInput::IsPressed(Find("List")));
    // Losing the focus ends the touch as a release without a click; the step must run before the
    // focus returns.
    Application::SetFocused(false);
    Step();
    Application::SetFocused(true);
    EXPECT_EQ(Heard(), "down up release");

    TouchDown({0, 0});
    Find("Cell")->SetActive(false);
    TouchUp({0, 0});
    EXPECT_EQ(Heard(), "down up release");
}

TEST_F(GuiTouches, ATapWithinOneFrameIsNotLost) {
    for (const TouchPhase phase :
         {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        // All four events are queued before a frame runs, so input that kept just the latest phase
        // would lose both taps.
        Input::Post(TouchEvent{0, phase, GuiSpace::ToScreen({})});
    }
    Step(4);
    EXPECT_EQ(Heard(), "down up click down up click");
}

// A click that takes its target away keeps the second half of a double tap from what lay beneath; a touch
// elsewhere, one after it, or one after a double tap's time, is a choice of its own.
TEST_F(GuiTouches, TheRepeatOfATapThatTookItsTargetAwayReachesNothing) {
    cell->onClick.Add(nullptr, [] { GuiInput::SwallowRepeat(); });
    Note(Get<EventListener>("Bin")->onClick, "bin");
    Tap("Cell");
    TapAt({0, 0});
    // Only one repeat is swallowed, so this tap is heard; its own click arms the swallowing again,
    // hence the wait below.
    TapAt({0, 0});
    EXPECT_EQ(Heard(), "down up click down up click");

    RunFor(0.5F);
    Tap("Cell");
    Tap("Bin");
    TapAt({0, 0});
    EXPECT_EQ(Heard(), "down up click bin down up click");

    RunFor(0.5F);
    Tap("Cell");
    RunFor(0.5F);
    TapAt({0, 0});
    EXPECT_EQ(Heard(), "down up click down up click");
}

TEST_F(GuiTouches, DragsAndTheWheelGoToTheNearestListenerThatWantsThem) {
    Vec2 scrolled;
    list->onDrag.Add(nullptr, [&](Vec2 delta) { scrolled += delta; });
    list->onScroll.Add(nullptr, [&](float notches) { scrolled.x += notches; });
    cell->onDrag.Add(nullptr, [](Vec2) {});
    // A drag of {0, 40} is refused, as 0 is not above 40, and falls to List; the level way to Bin
    // is accepted.
    cell->acceptsDrag = [](Vec2 total) { return std::abs(total.x) > std::abs(total.y); };
    Note(cell->onDragEnd, "end");
    Get<EventListener>("Bin")->onDrop.Add(nullptr,
                                          [this](Handle<Node> node) { heard.push_back(node->Name()); });

    Drag("Cell", {0, 40});
    Scroll("Cell", 2);
    EXPECT_LT(glm::distance(scrolled, Vec2(2, 40)), 0.01F);
    EXPECT_EQ(Heard(), "down up");
    DragTo("Cell", "Bin");
    EXPECT_EQ(Heard(), "down Cell end up");
}

TEST_F(GuiTouches, WhatIsCoveredClippedOrFadedCannotBeTouched) {
    EXPECT_FALSE(CanTap("Clipped"));
    EXPECT_FALSE(CanTap("Cover"));
    EXPECT_TRUE(GuiInput::IsOverGui(GuiSpace::ToScreen({640, 40})));
    EXPECT_FALSE(GuiInput::IsOverGui(GuiSpace::ToScreen({660, 40})));

    Find("Cover")->SetActive(true);
    EXPECT_THROW(Tap("List/Cell"), Error);
    Get<Widget>("Cover")->SetAlpha(0);
    EXPECT_TRUE(CanTap("List/Cell"));
    cell->SetTouchable(false);
    EXPECT_FALSE(CanTap("Cell"));
    EXPECT_EQ(GuiInput::HitTest({0, 0}), list);
}

TEST_F(GuiTouches, AHandlerMayThrowOrDestroyItsNode) {
    // Runs for the press and for the release, hence two errors below, and neither keeps the click
    // from coming.
    cell->onPress.Add(nullptr, [](bool) { throw Error("Broken handler"); });
    cell->onClick.Add(nullptr, [this] { Find("List")->DestroyNow(); });
    Tap("Cell");
    EXPECT_EQ(ExpectError("Broken handler"), 2);
    EXPECT_EQ(Heard(), "down up click");
    Tap("Bin");
}

TEST_F(GuiTouches, TheSelectedListenerGetsTheKeyboard) {
    cell->onSelect.Add(nullptr, [this](bool selected) { heard.push_back(selected ? "in" : "out"); });
    cell->onText.Add(nullptr, [this](const std::string& text) { heard.push_back(text); });
    TypeText("lost");
    Type("Cell", "kept");
    TapAt({-800, 0});
    EXPECT_FALSE(GuiInput::IsPointerOverGui());
    TypeText("lost");
    EXPECT_EQ(Heard(), "in down up click kept out");
}

}  // namespace
}  // namespace wm::test
