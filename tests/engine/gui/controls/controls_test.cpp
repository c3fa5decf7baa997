/*
 * Drives the controls with simulated touches and keys and compares what their events report. Most
 * tests collect the events in one string or list, so the check covers order and number as well as
 * occurrence. Nodes are built from short XML with the layout centred on zero, which is why touch
 * positions can be worked out from sizes: a control 400 wide reaches from -200 to 200. Hiding,
 * cloning or covering a control in the middle of a gesture is tested beside its normal use.
 */
#include <limits>

#include "engine/gui/controls/button.h"
#include "engine/gui/controls/debug_gui.h"
#include "engine/gui/controls/drag_drop.h"
#include "engine/gui/controls/joystick.h"
#include "engine/gui/controls/slider.h"
#include "engine/gui/controls/toggle.h"
#include "engine/gui/sprite.h"
#include "engine/gui/ui_root.h"
#include "support/harness.h"

namespace wm {
namespace {

class ButtonTest : public test::GuiTest {
protected:
    ButtonTest() {
        button->onPress.Add(nullptr, [this] { heard += "press "; });
        button->onRelease.Add(nullptr, [this] { heard += "release "; });
        button->SetOnClick([this] { heard += "click "; });
    }

    // Returns what was heard and empties it, so each check sees only the events since the one
    // before.
    std::string Heard() { return std::exchange(heard, {}); }

    // Members are initialised in the order they are declared: the button is taken from this node
    // and must come after it. The scale of 2 lets the press test tell a restored scale from one
    // reset to 1.
    Handle<Node> node = Build(R"(<Button name="Ok" size="200 80" scale="2"/>)");
    Handle<Button> button = node->Get<Button>();
    std::string heard;
};

TEST_F(ButtonTest, ALongPressTakesTheClickOnlyWhenSomeoneWantsIt) {
    // Nobody listens for a long press yet, so holding still ends in a click. With a listener,
    // "long" takes the click's place, and a short tap clicks as before.
    LongPress("Ok");
    EXPECT_EQ(Heard(), "press release click ");
    button->onLongPress.Add(nullptr, [this] { heard += "long "; });
    LongPress("Ok");
    EXPECT_EQ(Heard(), "press long release ");
    Tap("Ok");
    EXPECT_EQ(Heard(), "press release click ");
}

TEST_F(ButtonTest, DisabledItIsGreyAndDeaf) {
    const Handle<Sprite> sprite = node->Get<Sprite>();
    button->SetInteractable(false);
    TapAt({});
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(sprite->IsGrey());

    // Cloned while grey. Enabling the copy must bring back the normal look and not the grey it was
    // born with.
    const Handle<Node> copy = node->Clone(Root());
    copy->Get<Button>()->SetInteractable(true);
    EXPECT_FALSE(copy->Get<Sprite>()->IsGrey());
}

TEST_F(ButtonTest, ATouchThatBeganOnItAtRestClicksNothingWhenItWakesBeforeTheLift) {
    button->SetInteractable(false);
    TouchDown({});
    // Enabled between touch and lift. The lift must not count as a click, since no press was
    // heard, and the next full tap works as usual.
    button->SetInteractable(true);
    TouchUp({});
    EXPECT_EQ(Heard(), "");
    TapAt({});
    EXPECT_EQ(Heard(), "press release click ");
}

TEST_F(ButtonTest, ThePressNeverLeavesItOrACopyShrunk) {
    TouchDown({});
    RunFor(0.2F);
    EXPECT_LT(node->LocalScale().x, 2);
    // The press is shown by shrinking the node itself, so a clone made now must get the resting
    // scale of 2 and not the shrunk one. Hiding the node restores it at once, without waiting for
    // the lift.
    EXPECT_EQ(node->Clone()->LocalScale(), Vec3(2));
    node->SetActive(false);
    EXPECT_EQ(node->LocalScale(), Vec3(2));
    TouchUp({});
    EXPECT_EQ(Heard(), "press release ");
}

using ControlsTest = test::GuiTest;

TEST_F(ControlsTest, OneToggleOfAGroupIsOnEvenWhileHidden) {
    const Handle<Node> options = Build(R"(<Row name="Options">
        <Toggle name="A" size="80 80" group="1" value="true"><Node name="Checkmark"/></Toggle>
        <Toggle name="B" size="80 80" group="1"><Node name="Checkmark"/></Toggle>
        <Toggle name="C" size="80 80" value="true"/></Row>)");
    std::string heard;
    for (const std::string name : {"A", "B", "C"}) {
        Get<Toggle>(name)->onChange.Add(nullptr,
                                        [&heard, name](bool on) { heard += name + (on ? "+" : "-"); });
    }
    // The first tap on B turns A off and then B on. The second is silent, because the group must
    // keep one toggle on. C has no group and simply goes off.
    for (const char* name : {"B", "B", "C"}) {
        Tap(name);
    }
    options->SetActive(false);
    // Set while the row is hidden, so the marks are read with ActiveSelf, which ignores the
    // inactive parent.
    Get<Toggle>("A")->SetValue(true);
    EXPECT_EQ(heard, "A-B+C-B-A+");
    EXPECT_TRUE(options->Find("A/Checkmark")->ActiveSelf());
    EXPECT_FALSE(options->Find("B/Checkmark")->ActiveSelf());
}

TEST_F(ControlsTest, ABarSizesItsForegroundForAnyValue) {
    const Handle<Node> node = Build(R"(<ProgressBar size="420 40" padding="10 5" active="false">
        <ColorRect name="Foreground"/></ProgressBar>)");
    const Handle<ProgressBar> bar = node->Get<ProgressBar>();
    bar->SetValue(0.25F);
    // The padding leaves 400 by 30 of the 420 by 40. A quarter of that is 100, from -200 to -100.
    // The bar is inactive throughout, so the sizing cannot depend on a frame being run.
    EXPECT_EQ(bar->Foreground()->WorldRect(), (Rect{{-200, -15}, {-100, 15}}));
    bar->SetValue(7);
    EXPECT_EQ(bar->Foreground()->Width(), 400);
    bar->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_FALSE(bar->Foreground()->Enabled());
}

TEST_F(ControlsTest, ASliderFollowsTouchAndKeysInSteps) {
    const Handle<Node> node =
        Build(R"(<Slider size="400 40" steps="5"><Widget name="Thumb" size="60 60"/></Slider>)");
    List<float> heard;
    node->Get<Slider>()->onChange.Add(nullptr, [&](float value) { heard.push_back(value); });
    // On the thumb but beyond the bar's own edge at -200. The value stays 0 and nothing is heard.
    TouchDown({-220, 0});
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1. Both -110 and -90 round to 0.25, so it is heard
    // once, and 900 is held at 1. The key then goes one step back to 0.75, which puts the thumb at
    // -200 + 300 = 100.
    for (const float x : {-110.0F, -90.0F, 900.0F}) {
        TouchMove({x, 100});
    }
    TouchUp({900, 100});
    PressKey(Key::Left);
    EXPECT_EQ(heard, (List<float>{0.25F, 1, 0.75F}));
    EXPECT_EQ(Find("Thumb")->LocalPosition().x, 100);
}

TEST_F(ControlsTest, ADraggedItemJoinsAContainerOrGoesBack) {
    const Handle<Node> board = Build(R"(<Node>
        <Widget name="Item" size="80 80" at="-300 0"><With class="DragDropItem"/></Widget>
        <Widget name="Box" size="200 200" at="300 0" touchable="true">
          <With class="DragDropContainer" reparentTarget="Grid"/><Grid name="Grid"/></Widget></Node>)");
    const Handle<Node> item = Find("Item");
    Drag(item, {0, 300});
    EXPECT_EQ(item->LocalPosition(), Vec3(-300, 0, 0));

    TouchDown({-300, 0});
    TouchMove({300, 20});
    EXPECT_NEAR(item->Position().y, 20, 0.01);
    // Ends the touch as cancelled while the item is over the box. It must go back to its parent
    // and not be dropped.
    Input::ReleaseAll();
    Step(2);
    EXPECT_EQ(item->Parent(), board);

    // The box names the grid as its reparent target, so the item lands in the grid and is placed
    // by it.
    DragTo(item, "Box");
    EXPECT_EQ(item->Parent(), Find("Grid"));
    EXPECT_EQ(item->LocalPosition(), Vec3(0));

    item->Get<DragDropItem>()->cloneOnDrag = true;
    TouchDown({300, 0});
    TouchMove({0, 0});
    // The original stays in the grid and a clone is dragged, so there are two children until the
    // clone is let go outside the box, which spans 200 to 400.
    EXPECT_EQ(item->Parent()->ChildCount(), 2);
    TouchUp({0, 0});
    EXPECT_EQ(item->Parent()->ChildCount(), 1);
}

TEST_F(ControlsTest, TheJoystickAnswersToTouchAndToKeysUnlessCovered) {
    const Handle<Node> node = Build(R"(<Joystick size="240 240"><Node name="Thumb"/></Joystick>)");
    const Handle<Joystick> stick = node->Get<Joystick>();
    std::string heard;
    stick->onMoveStart.Add(nullptr, [&] { heard += "("; });
    stick->onMove.Add(nullptr, [&](Vec2 way) { heard += way.x > 0.9F ? ">" : way.y > 0.9F ? "^" : "?"; });
    stick->onMoveEnd.Add(nullptr, [&] { heard += ")"; });

    TouchDown({});
    TouchMove({500, 0});
    Step();
    // The thumb stops at 100 however far the finger goes.
    EXPECT_NEAR(Find("Thumb")->LocalPosition().x, 100, 0.01);
    node->SetActive(false);
    TouchUp({500, 0});
    // Hiding the stick ends the move by itself, so the later lift adds no second ")".
    EXPECT_EQ(std::exchange(heard, {}), "(>>)");

    node->SetActive(true);
    // The key is posted without a release, so it counts as held. Only the widget built over the
    // stick ends the move.
    Input::Post(KeyEvent{Key::W});
    Step(2);
    Build(R"(<Widget size="900 900" touchable="true"/>)");
    Step(2);
    EXPECT_EQ(heard, "(^^)");
}

TEST_F(ControlsTest, DebugButtonsExistWhileTheyAreDrawn) {
    // The draw event outlives this test. Owning the handler through this local ends it with the
    // test, which matters because it refers to the click counter on the stack.
    const Tracked page;
    int clicks = 0;
    DebugGui::OnDraw().Add(&page, [&] {
        // The button is asked for anew on each draw and returns true once it has been tapped.
        // After that the first condition skips the call, and the button disappears.
        if (clicks == 0 && DebugGui::Button(1088, 0, 120, 45, "open log")) {
            ++clicks;
        }
    });
    Step(2);
    EXPECT_TRUE(Shows("open log"));
    TapAt(GuiSpace::FromScreen({1100, 700}));
    Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Shows("open log"));
}

}  // namespace
}  // namespace wm
