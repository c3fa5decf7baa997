/*
 * Checks the luck wheel's window, its reward boxes and its list of recent wins against the sandbox
 * server. Requests go out through taps and are counted in the wire log, while most figures on
 * screen come from messages the test hands to the client itself. The sandbox sends messages of its
 * own too, so tests let it finish first wherever a late reply could overwrite the list under test.
 */
#include "activities/activity_type.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/luck_wheel/luck_pool_boxes.h"
#include "activities/luck_wheel/luck_pool_ui.h"
#include "activities/luck_wheel/luck_pool_wheel.h"
#include "activities/luck_wheel/luck_wheel_mgr.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/sprite.h"
#include "items/reward_item.h"
#include "items/rewards/tips/reward_press_ui.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/luck_wheel.pb.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/wire_log.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/wire.h"

namespace wm {
namespace {

/// The luck wheel against the sandbox: sixteen prizes with ids 1 to 16, boxes at 5, 15, 30, 50 and 80 draws,
/// and twelve draws to start with.
class LuckPool : public test::SandboxWindowTest {
protected:
    LuckPool() {
        EnterWorld([](sandbox::Session& session) { sandbox::RunGmCommand(session, "openfunc 22"); });
    }

    // Sets the three figures the window works from: draws left, luck points, and the draws made so
    // far, which are held against the box thresholds.
    void SyncWheel(std::uint32_t leftDraw, std::uint32_t luckPoint, std::uint32_t drawn) {
        MSG::MsgLuckWheelSync sync;
        sync.leftDraw = leftDraw;
        sync.luckPoint = luckPoint;
        sync.atydrawnumber = drawn;
        Receive(MSG_LUCKWHEEL_SYNC, sync);
        Settle();
    }

    // Counts requests sent, whatever the server answers.
    int Draws() { return server.Wire().Count(MSG_LUCKWHEEL_DRAW_REQ); }
};

using LuckPoolGallery = LuckPool;

TEST_F(LuckPool, TheHighlightTurnsThriceToTheFirstPrizeThenGoesStraightOn) {
    const LuckPoolWheelWidget& wheel = Show<LuckPoolUI>().GetWheel();
    // Both ends are counted, so 3 to 7 is five steps. Going from 7 to 3 passes the end of the
    // wheel: ten steps from 7 to 16, then three from 1 to 3. Equal ends with no extra turns make a
    // full round of sixteen plus one. A prize that is not on the wheel, such as 99, gives an empty
    // list. In the first case, 48 of the 54 steps are the three turns of sixteen.
    const struct {
        std::uint32_t begin;
        std::uint32_t end;
        int turns;
        int steps;
    } cases[] = {{5, 5, 3, 48 + 1 + 5}, {3, 7, 0, 5}, {7, 3, 0, 10 + 3}, {4, 4, 0, 16 + 1}, {4, 99, 0, 0}};
    for (const auto& [begin, end, turns, steps] : cases) {
        EXPECT_EQ(wheel.ConcatWheelItemList(begin, end, turns).Count(), steps) << begin << " to " << end;
    }
}

TEST_F(LuckPool, TheLuckPointsShowTheirHundredsTensAndUnits) {
    Show<LuckPoolUI>();
    SyncWheel(3, 1234, 0);
    std::string digits;
    for (const char* sprite :
         {"FreeDesc/NumberSprite1", "FreeDesc/NumberSprite2", "FreeDesc/NumberSprite3"}) {
        // Cuts off the first eleven characters of the sprite name and keeps the digit at its end.
        // 1234 points read as 234, since there is no place for the thousands. A name shorter than
        // eleven characters would make substr throw.
        digits += Get<Sprite>(sprite)->SpriteName().substr(11);
    }
    EXPECT_EQ(digits, "234");
    EXPECT_EQ(TextOf("FreeDesc/NumberLabel/Label"), "3");
}

// The server decides each draw and each box: a second tap before the reply asks again.
TEST_F(LuckPool, TheDrawAndBoxButtonsTakeEveryTap) {
    Show<LuckPoolUI>();
    SyncWheel(12, 0, 5);
    // Holding back the server's replies makes sure that both second taps land before the first
    // answers. Twelve draws left and five made let the draw button and the first box both pass the
    // client's own checks.
    server.Stall();
    Tap("ButtonContainer/Button1");
    Tap("ButtonContainer/Button1");
    Tap("UIGrid/RewardBox1/PreOpen");
    Tap("UIGrid/RewardBox1/PreOpen");
    server.Stall(false);
    test::Settle(server);
    EXPECT_EQ(Draws(), 2);
    EXPECT_EQ(server.Wire().Count(MSG_LUCKWHEEL_GETBOXRWD_REQ), 2);
}

TEST_F(LuckPool, ATenDrawNeedsTenDrawsLeft) {
    Show<LuckPoolUI>();
    SyncWheel(9, 0, 0);
    Tap("ButtonContainer/Button5");
    Settle();
    // Lets the server take in whatever was sent, so that a count of zero means no request left and
    // not that one is still on its way.
    test::Settle(server);
    EXPECT_EQ(Draws(), 0);
    EXPECT_TRUE(Shows("Not enough draws for that."));
    Tap("MessageBoxUI/NoButton");
    Settle();
    SyncWheel(10, 0, 0);
    Tap("ButtonContainer/Button5");
    test::Settle(server);
    // The whole ten draw goes out as one request.
    EXPECT_EQ(Draws(), 1);
}

TEST_F(LuckPool, ABoxOpensAtItsThreshold) {
    Show<LuckPoolUI>();
    // Five draws meet the first threshold exactly, which is enough to open box 1, while box 2
    // still waits for fifteen.
    SyncWheel(0, 0, 5);
    EXPECT_TRUE(IsShown("UIGrid/RewardBox1/PreOpen"));
    EXPECT_FALSE(IsShown("UIGrid/RewardBox1/UnOpen"));
    EXPECT_TRUE(IsShown("UIGrid/RewardBox2/UnOpen"));
}

// With fewer box rows than boxes, the boxes past them keep what they showed.
TEST_F(LuckPool, ABoxWithoutARowStaysAsItWas) {
    Show<LuckPoolUI>();
    SyncWheel(0, 0, 5);
    ASSERT_TRUE(IsShown("UIGrid/RewardBox5/UnOpen"));
    // Copies the list, and below also the wheel's entry, before any row is removed. Copying the
    // outer message alone would leave both lists pointing at the same entry, and the removal would
    // change the one the manager holds.
    const auto list = MakeRef<MSG::MsgActivityInfoRes>(*ActivityInfoMgr::Instance().GetActivityInfoRes());
    for (Ref<MSG::MsgActivityInfo>& activity : list->msgAtyInfos) {
        if (activity->atyType == static_cast<std::uint32_t>(eActivityType::eATT_LuckWheel)) {
            activity = MakeRef<MSG::MsgActivityInfo>(*activity);
            // Of the thresholds 5, 15, 30, 50 and 80 this removes the last three, so boxes 3 to 5
            // lose their rows.
            activity->msgAtyRwdItem.RemoveAll([](const Ref<MSG::MsgActivityRewardItem>& row) {
                return row->atyRwdType == 1 && row->condition1 > 20;
            });
        }
    }
    Receive(MSG_ACTIVITY_INFO_RES, *list);
    SyncWheel(0, 0, 5);
    EXPECT_TRUE(IsShown("UIGrid/RewardBox3/UnOpen"));
    EXPECT_TRUE(IsShown("UIGrid/RewardBox5"));
    EXPECT_TRUE(IsShown("UIGrid/RewardBox5/UnOpen"));
}

// A win of a prize the wheel no longer lists is passed over, and the lines after it still show.
TEST_F(LuckPool, StaleWinsArePassedOverAndNamesShowAsTyped) {
    Show<LuckPoolUI>();
    // The sandbox's own list, asked for at the opening, must come before the one given here.
    test::Settle(server);
    Settle();
    MSG::MsgLuckyWheelServerPlayerGetRwdRes wins;
    // Prize 99 is not among the ids 1 to 16. It comes first on purpose, so the second win shows
    // only if the loop goes on after it. The bracketed code in the other name must appear as plain
    // text.
    for (const auto& [name, prize] : {std::pair<std::string, std::uint32_t>{"Old", 99}, {"[FF0000]Hob", 3}}) {
        const auto win = MakeRef<MSG::MsgLuckyWheelServerPlayerRwdInfo>();
        win->playerName = name;
        win->atyRwdId = prize;
        wins.serverPlayerRwdInfo.push_back(win);
    }
    Receive(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_RES, wins);
    Settle();
    EXPECT_TRUE(Shows("[FF0000]Hob won"));
    EXPECT_FALSE(Shows("Old won"));
    EXPECT_FALSE(IsShown("Information/NoRecordLabel"));

    // An empty reply clears the wins shown before and brings the label for no records back.
    Receive(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_RES, MSG::MsgLuckyWheelServerPlayerGetRwdRes());
    Settle();
    EXPECT_TRUE(IsShown("Information/NoRecordLabel"));
}

// Own wins go in front of the server's list until the next one, and nothing of that list is dropped.
TEST_F(LuckPool, OwnWinsGoInFrontOfAServerListThatKeepsItsTail) {
    // Waits for the sandbox's messages first, so none of them can replace the list delivered
    // below.
    test::Settle(server);
    MSG::MsgLuckyWheelServerPlayerGetRwdRes listed;
    for (std::uint32_t win = 1; win <= 60; ++win) {
        const auto entry = MakeRef<MSG::MsgLuckyWheelServerPlayerRwdInfo>();
        entry->playerName = "Rival";
        entry->atyRwdId = win;
        listed.serverPlayerRwdInfo.push_back(entry);
    }
    Receive(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_RES, listed);
    // Each own win is put at the front in turn, so 9 stands before 5. The 60 entries from the
    // server follow in reverse, from 60 down to 1, which makes 62 in all.
    LuckWheelMgr::Instance().HandMadeNotice({5, 9});
    const auto& wins = LuckWheelMgr::Instance().GetPlayerRwdInfo();
    ASSERT_EQ(wins.Count(), 62);
    EXPECT_EQ(wins.front()->atyRwdId, 9U);
    EXPECT_EQ(wins[2]->atyRwdId, 60U);
    EXPECT_EQ(wins.back()->atyRwdId, 1U) << "the server's first entry comes last";
}

TEST_F(LuckPool, AClosedSpinStillShowsItsPrizes) {
    Show<LuckPoolUI>();
    Tap("ButtonContainer/Button1");
    test::Settle(server);
    Settle();
    EXPECT_TRUE(LuckPoolUI::Instance().IsSpinning());
    LuckPoolUI::Instance().SetVisible(false);
    Settle();
    EXPECT_TRUE(LuckPoolUI::Instance().IsSpinning()) << "the spin runs on behind the close";
    EXPECT_FALSE(Shows("You received"));
    // The notice of the prizes hangs on the end of the spin and not on the window, so it must
    // appear although the window is hidden.
    ASSERT_TRUE(RunUntil([] { return !LuckPoolUI::Instance().IsSpinning(); }));
    Settle();
    EXPECT_TRUE(Shows("You received"));
}

TEST_F(LuckPool, AClosedBoxShowsWhatItHoldsWhileItIsHeld) {
    Show<LuckPoolUI>();
    // With no draws made box 2 is shut, and holding a shut box shows its contents until the finger
    // lifts.
    SyncWheel(0, 0, 0);
    const Vec2 box = TouchPoint("UIGrid/RewardBox2/UnOpen");
    TouchDown(box);
    Settle();
    EXPECT_TRUE(RewardPressUI::Instance().IsVisible());
    TouchUp(box);
    Settle();
    EXPECT_FALSE(RewardPressUI::Instance().IsVisible());
}

// Each refresh sets the wins bar to its far end, wherever the player had scrolled the list.
TEST_F(LuckPool, TheWinsBarGoesToItsEndAtEachRefresh) {
    Show<LuckPoolUI>();
    test::Settle(server);
    Settle();
    MSG::MsgLuckyWheelServerPlayerGetRwdRes wins;
    // Twenty wins make the list longer than its view, so that there is something to scroll.
    for (int win = 0; win < 20; ++win) {
        wins.serverPlayerRwdInfo.push_back(MakeRef<MSG::MsgLuckyWheelServerPlayerRwdInfo>());
        wins.serverPlayerRwdInfo.back()->playerName = "Hob";
        wins.serverPlayerRwdInfo.back()->atyRwdId = 3;
    }
    Receive(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_RES, wins);
    Settle();
    const Handle<ScrollView> list = Get<ScrollView>("Information/ScrollView");
    list->SetScrollAmount({0, 0});
    RunFor(0.5F);
    // Confirms that the list really left its end. Otherwise the check after the second message
    // would pass without any refresh having moved it.
    ASSERT_LT(list->ScrollAmount().y, 0.5F);
    Receive(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_RES, wins);
    Settle();
    RunFor(0.5F);
    EXPECT_NEAR(list->ScrollAmount().y, 1, 0.01);
}

// A list that fits has nothing to scroll, so its bar does not show.
TEST_F(LuckPool, TheWinsBarHidesWhileTheListFits) {
    Show<LuckPoolUI>();
    test::Settle(server);
    Settle();
    MSG::MsgLuckyWheelServerPlayerGetRwdRes wins;
    wins.serverPlayerRwdInfo.push_back(MakeRef<MSG::MsgLuckyWheelServerPlayerRwdInfo>());
    wins.serverPlayerRwdInfo.back()->playerName = "Hob";
    wins.serverPlayerRwdInfo.back()->atyRwdId = 3;
    Receive(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_RES, wins);
    Settle();
    RunFor(0.5F);
    // The bar is hidden by fading out, so its final alpha is read and not whether the widget is
    // active.
    EXPECT_FLOAT_EQ(Get<Widget>("Information/DragBar/Foreground")->FinalAlpha(), 0);
}

TEST_F(LuckPoolGallery, Windows) {
    SyncWheel(12, 1234, 20);
    Show<LuckPoolUI>();
    test::Settle(server);
    Settle();
    ShotAtEveryShape("luck_pool");
}

}  // namespace
}  // namespace wm
