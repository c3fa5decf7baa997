/*
 * Opens two gallery windows, takes screenshots at every screen shape and drives one of them by
 * simulated taps, drags and typing. Widgets are addressed by node path, and a choice is judged by
 * whether its checkmark is shown.
 */
#include "engine/gui/controls/slider.h"
#include "support/harness.h"

namespace wm::test {
namespace {

using WidgetGallery = GuiTest;

TEST_F(WidgetGallery, FitsEveryScreen) {
    Open("ui/widgetgallery");
    RunFor(0.5F);
    ShotAtEveryShape("widgets");
}

TEST_F(WidgetGallery, AnswersToTouchAndKeys) {
    Open("ui/widgetgallery");
    Tap("Tabs/Meadow");
    EXPECT_TRUE(IsShown("Tabs/Meadow/Checkmark"));
    EXPECT_FALSE(IsShown("Tabs/Team/Checkmark"));
    Tap("Night");
    EXPECT_FALSE(IsShown("Day/Checkmark"));
    Tap("Hints");
    EXPECT_FALSE(IsShown("Hints/Checkmark"));
    Type("Right/Name", "Rowan");
    EXPECT_TRUE(Shows("Rowan"));
    Drag("Volume", {-400, 0});
    // The value is compared exactly with 0, so the drag has to carry the slider all the way to its
    // low end.
    EXPECT_EQ(Get<Slider>("Volume")->Value(), 0);
    EXPECT_FALSE(IsShown("Friend6"));
    Drag("Friend3", {0, 300});
    RunFor(1);
    EXPECT_TRUE(IsShown("Friend6"));
    Shot("widgets_used");
}

TEST_F(WidgetGallery, WindowFrames) {
    Open("ui/framegallery");
    ShotAtEveryShape("frames_dialog");
    EXPECT_FALSE(CanTap("Page/CloseButton"));
    // Switching Prize off is the one change between the two checks, so it alone kept the close
    // button from being tapped.
    Find("Prize")->SetActive(false);
    EXPECT_TRUE(CanTap("Page/CloseButton"));
    Shot("frames_page");
}

}  // namespace
}  // namespace wm::test
