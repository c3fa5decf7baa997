#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

// The festival's HUD icon goes through the script library to the game's festival window, on its first page.
TEST_F(Journey, Festival) {
    EnterWorld();
    // The events are listed once their function is open.
    Gm("setlv 10");
    WaitForHudControl("the festival's icon", "MainIconUI/Activity2Button");
    Tap("MainIconUI/Activity2Button");
    WaitFor("Activity2UI");
    WaitFor("Activity2UI/TabScrollView/Grid/290002");
    Settle();
    Shot("festival");
    Tap("Activity2UI/TabScrollView/Grid/290001");
    Settle();
    Shot("festival_stall");
    Tap("Activity2UI/BackContainer/BackButton");
    WaitUntilGone("Activity2UI");
}

}  // namespace
}  // namespace wm
