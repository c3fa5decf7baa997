#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

TEST_F(Journey, LevelUp) {
    EnterWorld();
    WaitFor("MainIconUI");
    Gm("setlv 5");
    WaitFor("PlayerChangeLvUI");
    EXPECT_EQ(TextOf("PlayerChangeLvUI/ChangeLv/ToLabel"), "5");
    Shot("level_up");
    // On the paper, between the rows: nothing there is to be touched, so the tap closes the window.
    TapAt({0, -300});
    WaitUntilGone("PlayerChangeLvUI");
    WaitFor("MainIconUI");
}

}  // namespace
}  // namespace wm
