/*
 * Drives the login windows by node paths, as a player's taps would, and reads back the text, scale
 * and button state that result. A window is shown, time is run on by frames, by seconds or until
 * things settle, and then the expectations are made. Three of the tests also take a named shot of
 * the window. The notice and queue windows are reached through their shared instances.
 */
#include <gmock/gmock.h>

#include <utility>

#include "engine/gui/controls/button.h"
#include "engine/gui/ui_root.h"
#include "engine/gui/widget.h"
#include "engine/platform/application.h"
#include "login/line_up_mgr.h"
#include "login/role/change_name_ui.h"
#include "login/web/web_replies.h"
#include "login/windows/line_up_ui.h"
#include "login/windows/notice_ui.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

using LoginGallery = test::WindowTest;

Ref<QNPHPReturn_GameBeforeNoticeItem> Notice(std::string title, std::string content, int type) {
    return MakeRef<QNPHPReturn_GameBeforeNoticeItem>(QNPHPReturn_GameBeforeNoticeItem{title, content, type});
}

TEST_F(LoginGallery, Announcements) {
    NoticeUI::Instance().ShowUI({Notice("The meadow opens", "The path to the meadow is clear again.", 1),
                                 Notice("Lantern week", "Glimmel gather by the pond every evening.", 2),
                                 Notice("House rules", "Be kind to other explorers.", 3)},
                                false);
    Settle();
    EXPECT_TRUE(Shows("clear again"));
    Tap("NoticeUI/000001/ClickButton");
    EXPECT_TRUE(Shows("every evening"));
    Shot("login_announcements");
}

// The window scales in from smaller than the screen; its shade covers the screen all the while.
TEST_F(LoginGallery, TheShadeCoversTheScreenWhileItsWindowScalesIn) {
    NoticeUI::Instance().ShowUI({Notice("The meadow opens", "The path to the meadow is clear again.", 1)},
                                false);
    const Rect screen = GuiSpace::ScreenRect();
    const Handle<Node> window = NoticeUI::Instance().GetSceneNode();
    const Handle<Node> shade = window->Find("BgContainer/BlurButton");
    // Without this flag the test would also pass for a window that appeared at full size at once
    // and never put its shade to the test.
    bool sawScaling = false;
    bool wasShown = false;
    for (int frame = 0; frame < 30; ++frame) {
        Step(1);
        // A node that has just been shown is laid out before it is first drawn, in the next frame.
        if (!std::exchange(wasShown, shade->ActiveInHierarchy())) {
            continue;
        }
        sawScaling = sawScaling || window->LocalScale().x < 0.95F;
        const Rect covered = shade->Get<Widget>()->WorldRect();
        EXPECT_TRUE(covered.min.x <= screen.min.x && covered.min.y <= screen.min.y &&
                    covered.max.x >= screen.max.x && covered.max.y >= screen.max.y)
            << "at the scale " << window->LocalScale().x;
    }
    EXPECT_TRUE(sawScaling);
}

TEST_F(LoginGallery, Queue) {
    LineUpUI::Instance().Init();
    // Positions 10 and 1000 are the last of their brackets, and 11 and 1001 the first of the next.
    // Each text is one second short of a full 1, 5, 20 or 30 minutes, as the countdown has begun
    // by the time it is read. Going from 1001 to 1000 also checks that a shorter wait replaces a
    // longer one.
    const std::pair<int, const char*> cases[] = {
        {10, "59 s"}, {11, "4 min 59 s"}, {1001, "29 min 59 s"}, {1000, "19 min 59 s"}};
    for (const auto& [position, wait] : cases) {
        LineUpMgr::Instance().OnWaitAction(position);
        RunFor(0.5F);
        EXPECT_EQ(TextOf("LineUpUI/TimeTitleLabel/NumberLabel"), wait);
    }
    Shot("login_queue");
    Tap("LineUpUI/NoButton");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(LoginGallery, Rename) {
    Show<ChangeNameUI>();
    Tap("ChangeNameUI/NameInput/DiceButton");
    Shot("login_rename");
    Tap("ChangeNameUI/YesButton");
    Settle();
    EXPECT_TRUE(Shows("You need a rename card"));
    EXPECT_FALSE(Get<Button>("ChangeNameUI/YesButton")->IsInteractable()) << "a refused name rests it too";
}

}  // namespace
}  // namespace wm
