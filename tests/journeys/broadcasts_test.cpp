#include "engine/base/format.h"
#include "engine/gui/geometry.h"
#include "engine/gui/label.h"
#include "engine/gui/panel.h"
#include "engine/gui/sprite.h"
#include "protocol/activity/broadcast.pb.h"
#include "social/broadcast/brocast_mgr.h"
#include "social/broadcast/brocast_ui.h"
#include "support/game/journey.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

using test::Journey;

TEST_F(Journey, Broadcasts) {
    EnterWorld();
    ShootEveryAction();
    Gm("standing fair The harvest fair is on in the village square!");
    WaitFor("BrocastUI");
    WaitForText("The harvest fair is on in the village square!");
    Shot("broadcast_standing");
    Gm("broadcast Juniper caught a shining river darter by the ferry!");
    WaitForText("Juniper caught a shining river darter by the ferry!");
    Shot("broadcast_once");
    // The standing one comes round again once the other has gone by.
    WaitForText("The harvest fair is on in the village square!");

    ReachLevel(5);
    WaitFor("ChatMiniUI/OpenChatButton");
    Tap("ChatMiniUI/OpenChatButton");
    WaitFor("ChatUI");
    Tap("ChatUI/TabButton5");
    Settle();
    const BrocastMgr::BrocastList listed = BrocastMgr::Instance().GetBrocastInfoList();
    ASSERT_GE(listed.Count(), 2);
    EXPECT_GE(listed[0]->timeStamp, listed[1]->timeStamp);
    EXPECT_TRUE(Shows("Juniper caught a shining river darter by the ferry!"));
    Shot("broadcast_system_page");
    Tap("ChatUI/Container/CloseButton");
    WaitUntilGone("ChatUI");

    Gm("unbroadcast fair");
    WaitUntil("the rotation stopped", [] { return !BrocastMgr::Instance().IsHaveBrocastInfo(); });
    WaitUntilGone("BrocastUI");
    Shot("broadcast_gone");
}

// The marquee runs on in a battle, whose own panels and tools must still be read, and lies clear of the
// hints.
TEST_F(Journey, Broadcasts_RunClearOfTheBattlePanels) {
    EnterWorld();
    Gm("fight 1 3");
    WaitForText("Flee");
    Gm("standing fair The harvest fair is on in the village square!");
    WaitForText("The harvest fair is on in the village square!");
    const Rect marquee = Get<Sprite>("BrocastUI/Container/BgSprite")->WorldRect();
    for (const char* panel : {"FightUI/BottomRightContainer/BgSprite", "FightUI/FightInfoContainer1/BgSprite",
                              "FightUI/RunAwayButton", "FightUI/CountDownContainer"}) {
        EXPECT_FALSE(Overlap(marquee, Get<Sprite>(panel)->WorldRect())) << panel;
    }
    Shot("broadcast_in_battle");
    HintsUI::Instance().ShowString("A hint in the way of the marquee?");
    RunFor(0.5F);
    EXPECT_FALSE(Overlap(marquee, Get<Sprite>("HintsUI/BgSprite")->WorldRect()));
}

// The marquee runs between the quest tracker and the opened shortcut menu, touching neither.
TEST_F(Journey, Broadcasts_RunBetweenTheTrackerAndTheShortcuts) {
    EnterWorld();
    WaitFor("ShortcutUI/ShortcutButton");
    Tap("ShortcutUI/ShortcutButton");
    Gm("standing fair The harvest fair is on in the village square!");
    WaitForText("The harvest fair is on in the village square!");
    for (const test::ScreenShape& shape : {test::kScreen16x9, test::kScreen20x9, test::kScreen4x3}) {
        SetScreen(shape);
        RunFor(0.5F);
        const Rect marquee = Get<Sprite>("BrocastUI/Container/BgSprite")->WorldRect();
        for (const char* panel : {"ShortcutUI/FuncContainer/BgSprite", "QuestUI/Container/QuestWidget"}) {
            EXPECT_FALSE(Overlap(marquee, Get<Sprite>(panel)->WorldRect())) << panel << " " << shape.name;
        }
        Shot(Format("broadcast_over_the_shortcuts_{0}", shape.name));
    }
}

// A text shows in the box from the moment the box does until it has gone by; empty, the box shows only in the
// pause between two texts. Also across a battle that starts while a text runs.
TEST_F(Journey, Broadcasts_TheBoxIsEmptyOnlyInThePauseBetweenTexts) {
    constexpr float kStep = 0.1F;
    constexpr float kMostEmpty = BrocastUI::kPauseSeconds + kStep;
    EnterWorld();
    WaitFor("MainIconUI");
    float emptyFor = 0;
    float longestEmpty = 0;
    const auto watch = [&](float seconds) {
        for (float passed = 0; passed < seconds; passed += kStep) {
            RunFor(kStep);
            const bool isBoxShown = IsShown("BrocastUI/Container/BgSprite");
            const Rect line = Get<Label>("BrocastUI/Container/Panel/ContentLabel")->WorldRect();
            const bool isTextShown = Overlap(line, Get<Panel>("BrocastUI/Container/Panel")->WorldRect());
            emptyFor = isBoxShown && !isTextShown ? emptyFor + kStep : 0;
            longestEmpty = std::max(longestEmpty, emptyFor);
        }
    };
    Gm("standing fair The harvest fair is on in the village square!");
    Gm("broadcast Juniper caught a shining river darter by the ferry!");
    watch(15);
    Gm("fight 1 3");
    watch(15);
    EXPECT_LT(longestEmpty, kMostEmpty);
}

}  // namespace
}  // namespace wm
