/*
 * Runs the lottery's windows and its draw show against messages built in the test, plus some
 * against the sandbox server. Ball, Prize and Draw build the reward messages. LotteryShow drives
 * the show action and the reveal window directly, LotteryScene sends draws through the message
 * path with a stage loaded, LotteryLineBoard works on the board of 25 numbers, and LotteryDetail
 * feeds activity lists to the detail window. The windows are singletons, so a test that needs a
 * fresh opening hides the window and settles before it shows it again.
 */
#include "activities/activity_type.h"
#include "activities/info/activity_tool.h"
#include "activities/lottery/lottery_detail_ui.h"
#include "activities/lottery/lottery_effect_show_action.h"
#include "activities/lottery/lottery_line_ui.h"
#include "activities/lottery/lottery_mgr.h"
#include "activities/lottery/lottery_pass_ui.h"
#include "activities/lottery/lottery_reward_ui.h"
#include "assets/local_asset_mgr.h"
#include "config/atlas_config.h"
#include "config/item_config.h"
#include "core/time_tool.h"
#include "engine/base/format.h"
#include "engine/gui/sprite.h"
#include "engine/scene/scene_manager.h"
#include "items/rewards/windows/reward_ui.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/lottery.pb.h"
#include "protocol/activity/lottery_egg.pb.h"
#include "sandbox/server/wire_log.h"
#include "support/game/preloads.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/window_test.h"
#include "support/game/wire.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kItem = 100100;

// The good flag alone decides between the two ball looks, as BallsFollowTheKindOfPrize checks. The
// amount is fixed at one because no test here reads it.
Ref<MSG::MsgLotteryRewardItem> Ball(std::uint32_t itemId, bool good = false) {
    const auto ball = MakeRef<MSG::MsgLotteryRewardItem>();
    ball->isGoodReward = good;
    ball->rwdItemType = static_cast<std::uint32_t>(eRewardItemType::eRTT_Item);
    ball->param1 = itemId;
    ball->param2 = 1;
    return ball;
}

// The reveal's counterpart to Ball: the same single item, but in the message type that draw
// replies and activity rows carry.
Ref<MSG::MsgActivityThingRewardItem> Prize(std::uint32_t itemId) {
    const auto thing = MakeRef<MSG::MsgActivityThingRewardItem>();
    thing->atyThingRwdType = eART_Item;
    thing->thingParam1 = itemId;
    thing->thingParam2 = 1;
    return thing;
}

// Numbers and prizes are counted apart because the reveal picks its layout from the numbers and
// fills it from the prizes. Draw(10, 3) holds the numbers 1 to 10 and three prizes of kItem. With
// zero prizes the list is left empty, for callers that append their own.
Ref<MSG::MsgLotteryEggDrawRes> Draw(int numbers, int prizes) {
    const auto reply = MakeRef<MSG::MsgLotteryEggDrawRes>();
    for (int number = 1; number <= numbers; ++number) {
        reply->randNumber.push_back(static_cast<std::uint32_t>(number));
    }
    for (int prize = 0; prize < prizes; ++prize) {
        reply->atyThingRwdItem.push_back(Prize(kItem));
    }
    return reply;
}

/// The draw show and the reveal, played against the client alone.
class LotteryShow : public test::WindowTest {
protected:
    // Hiding the prize window is what moves a running show on to its next ball, or to its finish
    // after the last one.
    void CloseRewardWindow() {
        RewardUI::Instance().SetVisible(false);
        Settle();
    }

    LotteryEffectShowAction show;
    // Counts calls of the finish callback, so a callback that runs twice is caught as well as one
    // that never runs.
    int finishes = 0;
};

// No time is run between Show and the checks, so the callback must be called from within Show
// itself.
TEST_F(LotteryShow, AnEmptyDrawFinishesAtOnceWithoutTheSkipWindow) {
    show.Show({}, [this] { ++finishes; });
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(LotteryPassUI::Instance().IsVisible());
}

TEST_F(LotteryShow, EachClosedPrizeWindowBringsTheNextBallAndTheLastFinishes) {
    show.Show({Ball(kItem), Ball(kItem), Ball(kItem)}, [this] { ++finishes; });
    EXPECT_TRUE(LotteryPassUI::Instance().IsVisible());
    for (int ball = 0; ball < 3; ++ball) {
        // The first ball needs both spans before its window opens. The later turns reuse the same
        // wait, which is long enough for them too.
        RunFor(LotteryEffectShowAction::kFirstBallAt + LotteryEffectShowAction::kBallSeconds);
        ASSERT_TRUE(RewardUI::Instance().IsVisible()) << ball;
        // The count must still be zero with the third window open: the show ends when that window
        // closes, not when it appears.
        EXPECT_EQ(finishes, 0);
        CloseRewardWindow();
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(show.IsFinished());
}

TEST_F(LotteryShow, TheSkipEndsTheShowAlsoWithThePrizeWindowOpen) {
    show.Show({Ball(kItem), Ball(kItem)}, [this] { ++finishes; });
    RunFor(LotteryEffectShowAction::kFirstBallAt + LotteryEffectShowAction::kBallSeconds);
    ASSERT_TRUE(RewardUI::Instance().IsVisible());
    // Finish has two effects to check here: the callback runs once, and the open prize window is
    // taken down with the show.
    show.Finish();
    Settle();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(RewardUI::Instance().IsVisible());

    // The same action object is shown again, now skipped before a ball has come out. Running past
    // the ball's time afterwards proves that the pending step does not call the callback a second
    // time, so the count goes from 1 to 2 and stays there.
    show.Show({Ball(kItem)}, [this] { ++finishes; });
    show.Finish();
    EXPECT_EQ(finishes, 2) << "before the first ball";
    RunFor(LotteryEffectShowAction::kFirstBallAt + LotteryEffectShowAction::kBallSeconds);
    EXPECT_EQ(finishes, 2);
}

// The skip leaves the machine's steps running: the flight and the camera mask still play, and nothing more.
TEST_F(LotteryShow, TheSkipLeavesTheMachineStepsToPlayOut) {
    show.Show({Ball(kItem), Ball(kItem)}, [this] { ++finishes; });
    RunFor(1);
    show.Finish();
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(show.IsFinished());
    // The wait is counted from the skip, one second into the show, so it passes the moment at
    // which the first ball would have opened its window.
    RunFor(LotteryEffectShowAction::kFirstBallAt + LotteryEffectShowAction::kBallSeconds);
    EXPECT_EQ(show.ShownEffectCount(), 2) << "the flight and the camera mask";
    EXPECT_FALSE(RewardUI::Instance().IsVisible());
    EXPECT_EQ(finishes, 1);
}

// A second show within the first one's machine steps must not have those steps show its balls.
TEST_F(LotteryShow, ARestartDropsTheStepsOfTheShowBefore) {
    show.Show({Ball(kItem), Ball(kItem)}, [this] { ++finishes; });
    // This stops just after the mask step of the first show, with its ball step still pending when
    // the second show begins.
    RunFor(LotteryEffectShowAction::kMaskAt + 0.1F);
    // Adding ten instead of one tells the two callbacks apart: a final 10 means that only the
    // second ran, 1 only the first, and 11 both.
    show.Show({Ball(kItem)}, [this] { finishes += 10; });
    RunFor(LotteryEffectShowAction::kFirstBallAt + LotteryEffectShowAction::kBallSeconds - 0.5F);
    EXPECT_EQ(finishes, 0) << "the old steps ended the new show early";
    // The waits of the second show add up to 0.1 seconds past its ball time (0.5 short, then 0.6
    // more). A show of a single ball ends there by itself, without opening the prize window, so
    // nothing has to be closed before the count is read.
    RunFor(0.6F);
    EXPECT_FALSE(RewardUI::Instance().IsVisible());
    EXPECT_EQ(finishes, 10);
}

// The flight effect depends on the whole list: a lone ball has a flight by its good flag, while
// two balls already get the one named for ten. The ball effect looks at one ball only.
TEST_F(LotteryShow, BallsFollowTheKindOfPrize) {
    EXPECT_EQ(LotteryEffectShowAction::FlightEffectOf({Ball(kItem, true)}), "LotteryFlySingleDSball");
    EXPECT_EQ(LotteryEffectShowAction::FlightEffectOf({Ball(kItem)}), "LotteryFlySinglePTball");
    EXPECT_EQ(LotteryEffectShowAction::FlightEffectOf({Ball(kItem), Ball(kItem)}), "LotteryFlyTen");
    EXPECT_EQ(LotteryEffectShowAction::BallEffectOf(*Ball(kItem, true)), "LotteryDSBall");
    EXPECT_EQ(LotteryEffectShowAction::BallEffectOf(*Ball(kItem)), "LotteryPTball");
}

// The count of numbers picks the layout, whatever the count of prizes. Three prizes with one
// number use the single container, and the same three with ten numbers use the container for ten.
TEST_F(LotteryShow, TheRevealLaysOutByNumbersAndClosesOnlyWhenDone) {
    // One number with three prizes shows only the first.
    LotteryRewardUI& reveal = LotteryRewardUI::Instance();
    reveal.ShowUI(Draw(1, 3));
    Settle();
    EXPECT_FALSE(reveal.IsAnimating());
    EXPECT_TRUE(IsShown("RewardItemContainer/RewardOneItemContainer"));
    EXPECT_FALSE(IsShown("RewardItemContainer/RewardTenItemContainer"));
    EXPECT_TRUE(IsShown("LuckNumberContainer/SingleDrawContainer"));
    reveal.SetVisible(false);
    Settle();

    // Ten numbers with three prizes reveal those three, and the window closes only after the last.
    reveal.ShowUI(Draw(10, 3));
    Settle();
    EXPECT_TRUE(reveal.IsAnimating());
    EXPECT_TRUE(IsShown("LuckNumberContainer/TenDrawContainer"));
    // The first tap comes while prizes are still being revealed and must have no effect. The same
    // tap is repeated once IsAnimating is false, and only then closes the window.
    Tap("LotteryRewardUI/BgContainer/CloseButton");
    Settle();
    EXPECT_TRUE(reveal.IsVisible()) << "not while revealing";
    RunFor(1.5F);
    EXPECT_FALSE(reveal.IsAnimating());
    EXPECT_TRUE(IsShown("RewardTenItemContainer/RwdItemWidget3"));
    EXPECT_FALSE(IsShown("RewardTenItemContainer/RwdItemWidget4"));
    Tap("LotteryRewardUI/BgContainer/CloseButton");
    Settle();
    EXPECT_FALSE(reveal.IsVisible());

    // The window was closed just before, so its staying hidden shows that this call did not open
    // it.
    reveal.ShowUI(Draw(1, 0));
    Settle();
    EXPECT_FALSE(reveal.IsVisible()) << "a single draw without prizes opens nothing";
}

// A short draw after a long one shows its own numbers only.
TEST_F(LotteryShow, ADrawOfFewerNumbersEmptiesTheSlotsPastThem) {
    LotteryRewardUI& reveal = LotteryRewardUI::Instance();
    reveal.ShowUI(Draw(10, 10));
    Settle();
    // The slots are named from 1, so slot n shows the nth number of the draw, and Draw makes that
    // number n as well.
    const auto number = [this](int slot) {
        return TextOf(Format("TenDrawContainer/NumberContainer/Number{0}Widget/NumberLabel", slot));
    };
    EXPECT_EQ(number(10), "10");
    // Gives the reveal of ten prizes time to play out before the window is hidden.
    RunFor(4);
    reveal.SetVisible(false);
    Settle();
    // Three numbers still go into the layout for ten. Without being emptied, slots 4 to 10 would
    // go on showing 4 to 10 from the draw before.
    reveal.ShowUI(Draw(3, 3));
    Settle();
    EXPECT_EQ(number(3), "3");
    for (int slot = 4; slot <= 10; ++slot) {
        EXPECT_EQ(number(slot), "") << slot;
    }
}

// A single draw's reveal that cuts a ten-prize reveal short still lets the window close.
TEST_F(LotteryShow, ARevealCutShortByTheNextDrawLeavesTheWindowClosable) {
    LotteryRewardUI& reveal = LotteryRewardUI::Instance();
    reveal.ShowUI(Draw(10, 3));
    Settle();
    ASSERT_TRUE(reveal.IsAnimating());
    // The second draw arrives with the window open and the first reveal unfinished. If the first
    // reveal's animating state were left set, the close button would go on being ignored, as it is
    // during a reveal.
    reveal.ShowUI(Draw(1, 1));
    RunFor(1);
    Settle();
    EXPECT_FALSE(reveal.IsAnimating());
    Tap("LotteryRewardUI/BgContainer/CloseButton");
    Settle();
    EXPECT_FALSE(reveal.IsVisible());
}

TEST_F(LotteryShow, TheFirstRowStaysCentredAndTheSixthPrizeStartsTheSecond) {
    // Here shown is the index of the last prize out, not a count. Up to index 4 the places are 200
    // apart and centred on zero: with shown 1 the icons stand at -100 and 100, and with shown 4
    // they run from -400 to 400. From index 5 on, the first row moves up to y 100 and the second
    // row starts again at x -400 with y -100.
    const struct {
        int icon;
        int shown;
        Vec3 place;
    } cases[] = {{0, 0, {0, 0, 0}},       {0, 1, {-100, 0, 0}},  {1, 1, {100, 0, 0}},
                 {2, 4, {0, 0, 0}},       {4, 4, {400, 0, 0}},   {0, 5, {-400, 100, 0}},
                 {5, 5, {-400, -100, 0}}, {9, 9, {400, -100, 0}}};
    for (const auto& [icon, shown, place] : cases) {
        EXPECT_EQ(LotteryRewardUI::PlaceOf(icon, shown), place) << icon << " of " << shown;
    }
}

/// Egg draws as the lottery stage's manager takes them, with the player in the village.
class LotteryScene : public test::WindowTest {
protected:
    // The scene finder has to be set before the switch, since it turns the stage's scene name into
    // a node from the local assets. The constructor runs frames until the load is done, so each
    // test starts inside the stage. It uses EXPECT_TRUE because gtest's fatal assertions return
    // from the function and cannot be used in a constructor.
    LotteryScene() {
        SceneManager::SetSceneFinder([](const std::string& name) {
            return LocalAssetMgr::Instance().LoadSceneNode("scene/main/" + name, name);
        });
        const Ref<SceneLoad> load = StageMgr::Instance().ForceSwitchStage(eGameStage::eGS_Main, "Village");
        EXPECT_TRUE(RunUntil([&] { return load->isDone; }));
    }

    // One number and one prize, so the reveal uses the single layout, whose widget Reveals reads.
    static Ref<MSG::MsgLotteryEggDrawRes> DrawOf(std::uint32_t itemId) {
        const auto reply = Draw(1, 0);
        reply->atyThingRwdItem.push_back(Prize(itemId));
        return reply;
    }

    // Follows the item's config row to its atlas row and compares the sprite name with the one on
    // screen. The item must exist in both tables. Two items that share a sprite could not be told
    // apart, so tests that compare items need ones with different icons.
    bool Reveals(std::uint32_t itemId) const {
        const int atlas = ItemConfigMgr::Instance().GetConfig(itemId)->AtlasId;
        return Get<Sprite>("RewardOneItemContainer/RwdItemWidget1/ItemSprite")->SpriteName() ==
               AtlasConfigMgr::Instance().GetConfig(atlas)->SpriteName;
    }

    void CloseReveal() {
        Tap("LotteryRewardUI/BgContainer/CloseButton");
        Settle();
    }

    static bool Revealing() { return LotteryRewardUI::Instance().IsVisible(); }
};

TEST_F(LotteryScene, ADrawInTheWorldIsRevealedAtOnceWithoutLeavingIt) {
    Receive(MSG_LOTTERYEGG_DRAW_RES, DrawOf(kItem));
    Settle();
    EXPECT_TRUE(Revealing());
    EXPECT_FALSE(StageMgr::Instance().IsInSwitchStage());
    EXPECT_TRUE(StageMgr::Instance().IsInGameStage(eGameStage::eGS_Main));
    EXPECT_FALSE(LotteryPassUI::Instance().IsVisible());
    EXPECT_TRUE(Reveals(kItem));
}

// Each draw is revealed as it comes, also while the stage switches, and a second one takes the window over.
TEST_F(LotteryScene, EachDrawIsRevealedAsItComes) {
    constexpr std::uint32_t kOther = 100200;
    test::FinishPreloads();
    // A switch to the stage the player is already in still counts as one, which gives the draw a
    // running switch to arrive in.
    StageMgr::Instance().SwitchStage(eGameStage::eGS_Main, "Village");
    ASSERT_TRUE(StageMgr::Instance().IsInSwitchStage());
    Receive(MSG_LOTTERYEGG_DRAW_RES, Draw(10, 3));
    // Nothing is run between receiving the reply and this check, so the reveal has to start while
    // the message is being handled.
    EXPECT_TRUE(LotteryRewardUI::Instance().IsAnimating()) << "at once";
    ASSERT_TRUE(RunUntil([] { return !StageMgr::Instance().IsInSwitchStage(); }));
    RunFor(2);
    Settle();

    Receive(MSG_LOTTERYEGG_DRAW_RES, DrawOf(kItem));
    Settle();
    ASSERT_TRUE(Revealing());
    // The window is left open between these two draws, so the second must replace the first prize
    // in place.
    Receive(MSG_LOTTERYEGG_DRAW_RES, DrawOf(kOther));
    Settle();
    EXPECT_TRUE(Reveals(kOther));
}

/// The line board against the sandbox, whose board is the role's own.
class LotteryLineBoard : public test::SandboxWindowTest {
protected:
    LotteryLineBoard() { EnterWorld(); }

    void Deliver(const MSG::MsgLotteryInfoSync& sync) { Receive(MSG_LOTTERY_INFO_SYNC, sync); }

    // The index counts cells from 0 and the number shown is one higher, so index 3 carries number
    // 4.
    static Ref<MSG::MsgLotteryNumberInfo> Cell(std::uint32_t index, bool got) {
        const auto cell = MakeRef<MSG::MsgLotteryNumberInfo>();
        cell->index = index;
        cell->number = index + 1;
        cell->isGet = got;
        return cell;
    }

    // Sends all 25 cells, with the first ones marked as drawn up to count, so that one call fully
    // replaces the marks of the one before.
    void DrawCells(std::uint32_t count) {
        MSG::MsgLotteryInfoSync sync;
        for (std::uint32_t index = 0; index < 25; ++index) {
            sync.numberInfo.push_back(Cell(index, index < count));
        }
        Deliver(sync);
    }
};

TEST_F(LotteryLineBoard, MovingIsOfferedUpToTenDrawnNumbers) {
    Gm("setcurrency 2 500");
    Show<LotteryLineUI>();
    for (const std::uint32_t drawn : {10U, 11U}) {
        DrawCells(drawn);
        Tap("LotteryLineUI/MovingButton");
        Settle();
        EXPECT_EQ(Shows("Shuffle the numbers"), drawn == 10) << drawn;
        EXPECT_EQ(Shows("at most 10 are marked"), drawn == 11) << drawn;
        // At ten drawn numbers a message box asks for consent and must be answered before the next
        // round can tap the button. At eleven only a hint appears, and there is no box to close.
        if (drawn == 10) {
            Tap("MessageBoxUI/NoButton");
        }
        RunFor(3);
        Settle();
    }
    // Covers both rounds: declining the box sends no request, and neither does the refusal at
    // eleven.
    EXPECT_EQ(server.Wire().Count(MSG_LOTTERY_MOVING_NUMBER_REQ), 0);
}

TEST_F(LotteryLineBoard, ClaimsAskOnlyForCompleteLinesAndResetsOnlyWithTheDiamonds) {
    Gm("setcurrency 2 10");
    Show<LotteryLineUI>();
    Tap("RwdContainer/RwdItemWidget1");
    Settle();
    EXPECT_TRUE(Shows("Fill the whole line first."));
    // Lets the first hint run out before the next tap brings another.
    RunFor(3);
    Tap("LotteryLineUI/ResetButton");
    Settle();
    EXPECT_TRUE(Shows("You do not have enough diamonds."));
    EXPECT_FALSE(Shows("Reset every line reward"));

    Gm("lotteryline 6");
    Tap("RwdContainer/RwdItemWidget7");
    // Two settles are needed: the first lets the sandbox answer the request, the second lets the
    // window take in the answer.
    test::Settle(server);
    Settle();
    EXPECT_EQ(server.Wire().Count(MSG_LOTTERY_GET_REWARD_REQ), 1);
    EXPECT_TRUE(IsShown("RwdContainer/RwdItemWidget7/MarkSprite")) << "marked by the sync";
    Tap("RwdContainer/RwdItemWidget7");
    test::Settle(server);
    EXPECT_EQ(server.Wire().Count(MSG_LOTTERY_GET_REWARD_REQ), 1) << "claimed already";
    EXPECT_EQ(server.Wire().Count(MSG_LOTTERY_RESET_REWARD_REQ), 0);
}

TEST_F(LotteryLineBoard, IndexesOffTheBoardArePassedOver) {
    Show<LotteryLineUI>();
    MSG::MsgLotteryInfoSync sync;
    // Index 25 is one past the last of the 25 cells. The valid cell comes after it, so its mark
    // also proves that a bad entry does not stop the rest of the sync from being read.
    sync.numberInfo.push_back(Cell(25, true));
    sync.numberInfo.push_back(Cell(3, true));
    const auto line = MakeRef<MSG::MsgLotteryRewardInfo>();
    line->index = 12;
    line->cfgId = 999;
    sync.rwdInfo.push_back(line);
    Deliver(sync);
    Settle();
    EXPECT_TRUE(IsShown("NumberContainer/NumberWidget4/HaveSprite"));
    EXPECT_FALSE(LotteryMgr::Instance().IsLineComplete(12));
}

/// The detail window over activity lists delivered by hand; the clock starts on the 12th of June.
class LotteryDetail : public test::WindowTest {
protected:
    static constexpr std::uint32_t kDay = 86400;

    // Each activity starts as many days from now as its place in the list and lasts two days. With
    // the clock on the 12th of June the first runs 06/13 to 06/15 and the second 06/14 to 06/16,
    // so the dates on screen tell which entry was read. The count is taken before the entry is
    // added, hence the plus one.
    void List(std::initializer_list<std::pair<eActivityType, bool>> activities) {
        MSG::MsgActivityInfoRes list;
        for (const auto& [type, isOpen] : activities) {
            const auto activity = MakeRef<MSG::MsgActivityInfo>();
            activity->atyType = static_cast<std::uint32_t>(type);
            activity->isOpen = isOpen;
            activity->startTimestamp = static_cast<std::uint32_t>(TimeTool::GetCurrentTime()) +
                                       kDay * static_cast<std::uint32_t>(list.msgAtyInfos.Count() + 1);
            activity->endTimestamp = activity->startTimestamp + 2 * kDay;
            list.msgAtyInfos.push_back(activity);
        }
        Receive(MSG_ACTIVITY_INFO_RES, list);
    }

    bool ShowsDates() const { return IsShown("DetailInfoContainer/ActivityContainer"); }
    bool ShowsNote() const { return IsShown("DetailInfoContainer/NormalContainer"); }
};

TEST_F(LotteryDetail, TheDatesShowWhileTheFirstLotteryActivityListedIsOpen) {
    Show<LotteryDetailUI>();
    EXPECT_FALSE(ShowsDates()) << "before any list";
    EXPECT_TRUE(ShowsNote());
    EXPECT_EQ(LotteryDetailInfoContainer::ActivityTimeSpan(), "");

    // Each list is checked on a new opening, so the test does not rely on an open window following
    // a list that arrives.
    const auto reopen = [this] {
        LotteryDetailUI::Instance().SetVisible(false);
        Settle();
        Show<LotteryDetailUI>();
    };
    List({{eActivityType::eATT_LuckWheel, true}});
    reopen();
    EXPECT_FALSE(ShowsDates()) << "no lottery listed";

    // The lotteries stand second and third, so they start on the 14th and the 15th. The closed one
    // decides although an open one follows: the dates stay hidden, and the time span is that of
    // the second entry.
    List({{eActivityType::eATT_LuckWheel, true},
          {eActivityType::eATT_Lottery, false},
          {eActivityType::eATT_Lottery, true}});
    reopen();
    EXPECT_FALSE(ShowsDates()) << "the first one listed is closed";
    EXPECT_EQ(LotteryDetailInfoContainer::ActivityTimeSpan(), "06/14~06/16");

    List({{eActivityType::eATT_Lottery, true}});
    reopen();
    EXPECT_TRUE(ShowsDates());
    EXPECT_FALSE(ShowsNote());
    EXPECT_EQ(TextOf("DetailInfoContainer/ActivityContainer/TimeLabel"), "06/13~06/15");
}

using LotteryGallery = LotteryLineBoard;

// The alias gives the picture tests a suite name of their own in gtest, so they can be filtered
// apart while using the same fixture.
TEST_F(LotteryGallery, Windows) {
    Gm("lotteryline 0");
    Gm("lotteryline 8");
    Show<LotteryLineUI>();
    ShotAtEveryShape("lottery_line_board");
    LotteryLineUI::Instance().SetVisible(false);
    Settle();

    Show<LotteryDetailUI>();
    ShotAtEveryShape("lottery_detail");
    LotteryDetailUI::Instance().SetVisible(false);
    Settle();
    // An empty list replaces the activities the client had, so the window is also pictured without
    // a lottery to date.
    Receive(MSG_ACTIVITY_INFO_RES, MSG::MsgActivityInfoRes());
    Show<LotteryDetailUI>();
    ShotAtEveryShape("lottery_detail_no_season");
    LotteryDetailUI::Instance().SetVisible(false);
    Settle();

    // Starts with ten numbers and no prizes, then adds ten different items, so the picture shows
    // varied icons instead of ten copies of kItem.
    const auto ten = Draw(10, 0);
    for (const std::uint32_t itemId :
         {100100, 100200, 600002, 100121, 100001, 600000, 100300, 500001, 200001, 100202}) {
        ten->atyThingRwdItem.push_back(Prize(itemId));
    }
    LotteryRewardUI::Instance().ShowUI(ten);
    RunFor(4);
    Settle();
    ShotAtEveryShape("lottery_reveal_ten");
    LotteryRewardUI::Instance().SetVisible(false);
    Settle();

    LotteryRewardUI::Instance().ShowUI(Draw(1, 1));
    RunFor(1);
    Settle();
    ShotAtEveryShape("lottery_reveal_one");
}

}  // namespace
}  // namespace wm
