/*
 * Feeds small window layouts to test::OverlappingControls() and compares the text it returns with
 * the one expected. The table drives the single test: each row is built, checked and torn down
 * before the next one.
 */
#include "support/game/hud_clear.h"
#include "support/harness.h"

namespace wm {
namespace {

using OverlappingControls = test::GuiTest;

// An empty expected text means that nothing is reported; several findings are joined by "; ".
// Pictures and touch areas count apart: icons 100 wide with centres 110 apart leave a gap of 10,
// which a hitPadding of 40 closes for touches only.
struct Layout {
    const char* name;
    const char* xml;
    const char* expected;
};

// Two icons of a HUD window, and what may lie between them.
constexpr Layout kLayouts[] = {
    {"apart", R"(<Node name="Hud">
        <Button name="Bag" sprite="icon_info" size="100 100" at="-200 0"/>
        <Button name="Pets" sprite="icon_info" size="100 100" at="200 0"/>
      </Node>)",
     ""},
    {"one over the other", R"(<Node name="Hud">
        <Button name="Bag" sprite="icon_info" size="100 100" at="0 0"/>
        <Button name="Pets" sprite="icon_info" size="100 100" at="50 0"/>
      </Node>)",
     "TestRoot/Hud/Pets over TestRoot/Hud/Bag; TestRoot/Hud/Pets takes the touches of TestRoot/Hud/Bag"},
    {"a touch catcher that draws nothing", R"(<Node name="Hud">
        <Button name="Bag" sprite="icon_info" size="100 100" at="0 0"/>
        <Node name="Catcher" touchable="true" hitSize="300 300"/>
      </Node>)",
     "TestRoot/Hud/Catcher takes the touches of TestRoot/Hud/Bag"},
    {"a touch area beyond the picture", R"(<Node name="Hud">
        <Button name="Bag" sprite="icon_info" size="100 100" at="0 0"/>
        <Button name="Pets" sprite="icon_info" size="100 100" at="110 0" hitPadding="40 0"/>
      </Node>)",
     "TestRoot/Hud/Pets takes the touches of TestRoot/Hud/Bag"},
    {"a list on its window's own panel", R"(<Node name="Chat">
        <Sprite name="Panel" sprite="icon_info" size="600 600" touchable="true"/>
        <Node name="List" touchable="true" hitSize="500 500"/>
      </Node>)",
     ""},
};

TEST_F(OverlappingControls, ByPictureAndByTouch) {
    for (const Layout& layout : kLayouts) {
        const Handle<Node> window = Build(layout.xml);
        EXPECT_EQ(test::OverlappingControls(), layout.expected) << layout.name;
        // The window has to be gone before the next build, since Bag and Pets return under the
        // same paths and a leftover would add findings of its own.
        window->Destroy();
        Step();
    }
}

}  // namespace
}  // namespace wm
