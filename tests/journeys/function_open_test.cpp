#include "support/game/hud_clear.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

// A new role sees the first function that is still closed; one opened by hand pops up and hands the notice
// on.
TEST_F(Journey, FunctionOpen) {
    newToGuides = true;
    EnterWorld();
    WaitFor("FunctionNoticeUI/FunctionNoticeButton");
    Tap("FunctionNoticeUI/FunctionNoticeButton");
    WaitForText("Level 5: Pet storage");
    Shot("notice");

    Tap("FunctionNoticeUI/DetailsButton");
    WaitFor("FunctionNoticeDetailsUI");
    Tap("FunctionNoticeDetailsUI/RightButton");
    WaitForText("research your pets");
    Tap("FunctionNoticeDetailsUI/BgContainer/BlurButton");
    WaitFor("MainIconUI");

    Gm("openfunc 4");
    Gm("openfunc 7");
    // The function's own guide comes first; the pop-up waits for it.
    WaitForText("Friends are open!");
    Shot("function_guide");
    Tap("GuideUI/ButtonContainer/GuideButtonParent/FriendButton");
    WaitUntilGone("GuideUI/TalkWidget");
    WaitFor("FuncOpenUI");
    EXPECT_EQ(TextOf("FuncOpenUI/TitleBody/Label"), "Friends");
    // The friends window's currency bar stays at the top, under the pop-up.
    ASSERT_TRUE(IsShown("CurrencyUI"));
    EXPECT_EQ(test::WhatLiesOver(Find("FuncOpenUI")), "");
    Shot("function_open");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    // The guide's lit button was the real one: the friends window is open under the pop-up.
    WaitFor("FriendUI");
    Tap("FriendUI/BackButton");
    WaitFor("MainIconUI");

    Tap("FunctionNoticeUI/FunctionNoticeButton");
    WaitForText("Level 6: Research");
    Shot("next_function");
}

}  // namespace
}  // namespace wm
