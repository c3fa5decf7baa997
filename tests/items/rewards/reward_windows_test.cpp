/*
 * Drives the reward windows, toasts, tips, previews and sweep rows with hand-made rewards or
 * server messages, then checks which nodes and texts are shown. A test opens a window through its
 * singleton or through the manager that receives the message, lets time run, and reads the scene
 * by node path. The windows are reached through shared instances, so tests that open one
 * repeatedly hide it in between. Most tests run without a server; the one on ChoiceServer enters a
 * sandbox world to read the request that the client sends. The shots record the look, while the
 * expectations cover state and text.
 */
#include "activities/activity_type.h"
#include "activities/charge/charge_mgr.h"
#include "activities/charge/first_charge_reward_config.h"
#include "activities/events/partner/tolvek_reward_mgr.h"
#include "activities/info/activity_tool.h"
#include "engine/gui/sprite.h"
#include "engine/tween/transform_tweens.h"
#include "items/rewards/choose/choose_reward_config.h"
#include "items/rewards/choose/choose_reward_ui.h"
#include "items/rewards/preview/reward_preview_ui.h"
#include "items/rewards/preview/reward_ratio_ui.h"
#include "items/rewards/sources/gain_approach_ui.h"
#include "items/rewards/sweep/sweep_gain_approach_ui.h"
#include "items/rewards/tips/item_press_ui.h"
#include "items/rewards/tips/reward_press_ui.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "items/rewards/windows/reward_ui.h"
#include "items/rewards/windows/show_reward_ui.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/charge.pb.h"
#include "protocol/activity/choose_reward.pb.h"
#include "protocol/activity/gift_bag.pb.h"
#include "protocol/activity/open_server.pb.h"
#include "protocol/pets/rune_info.pb.h"
#include "protocol/world/gym.pb.h"
#include "pvp/gyms/gym_mgr.h"
#include "sandbox/server/wire_log.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/seven_day_sync.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/hud/main_scene_open_ui_mgr.h"

namespace wm {
namespace {

using enum eRewardItemType;
using RewardGallery = test::WindowTest;

// The order and counts matter to the tests: index 0 is a valid gold reward, and index 2 is the
// item whose toast reads "Lantern Seed * 3". Five entries still fit the reward window's row
// without a scroll bar. Each call makes new objects, so two samples joined give ten separate
// rewards.
RewardList Sample() {
    return {MakeRef<RewardItem>(eRTT_Gold, 0, 500), MakeRef<RewardItem>(eRTT_Power, 0, 20),
            MakeRef<RewardItem>(eRTT_Item, 100000, 3), MakeRef<RewardItem>(eRTT_Pet, 13, 1),
            MakeRef<RewardItem>(eRTT_Egg, 1, 1)};
}

TEST_F(RewardGallery, WindowReportsItsCloseOnce) {
    int finished = 0;
    RewardUI::Instance().ShowRewardUI(Sample(), true, [&] { ++finished; });
    Settle();
    Shot("reward_window");
    // This goes to the window that is already open, so the close below still has to report once,
    // not twice.
    RewardUI::Instance().ShowNpcAutoFightRwd(2);
    Shot("reward_window_sweep");
    // The tap lands beside the rewards, and this is what closes the window and runs the callback.
    TapAt({0, -400});
    Settle();
    EXPECT_EQ(finished, 1);
    ShowRewardUI::Instance().Show(Sample(), true);
    Settle();
    Shot("reward_box");
}

// After the rewards, a tap shows the runes, whose rows stay within the banner.
TEST_F(RewardGallery, RunesComeAfterTheRewards) {
    RewardUI::Runes runes;
    for (std::uint32_t number = 1; number <= 10; ++number) {
        runes.push_back(MakeRef<MSG::MsgRuneDataInfo>());
        runes.back()->runeId = Format("rune{0}", number);
        // The remainders keep types and positions within 1 to 6 and stars within 1 to 5: rune 6
        // gets type 1 and star 2, rune 10 gets type 5 and star 1.
        runes.back()->runeType = number % 6 + 1;
        runes.back()->pos = number % 6 + 1;
        runes.back()->star = number % 5 + 1;
        runes.back()->rarity = 1;
        runes.back()->mainStats = MakeRef<MSG::MsgRuneStatsInfo>();
    }
    RewardUI::Instance().ShowRewardUI(Sample(), runes, true);
    Settle();
    Tap("RewardUI/BlurButton");
    RunFor(0.5F);
    // Button 10 belongs to the last rune, so finding it shown means the list was filled to its
    // end.
    EXPECT_TRUE(IsShown("RewardUI/RuneListContainer/RwdScrollView/Grid/RuneButton10"));
    ShotAtEveryShape("reward_window_runes");
}

// The row shows whole cells only, and its bar tells of the ones beyond.
TEST_F(RewardGallery, ALongRowShowsItsBar) {
    constexpr char kBar[] = "RewardUI/RwdItemContainer/ScrollBar";
    RewardUI::Instance().ShowRewardUI(Sample(), true, [] {});
    RunFor(0.5F);
    EXPECT_FALSE(IsShown(kBar));
    // Hidden and settled first, so the ten rewards come in a new opening and not on top of the
    // five.
    RewardUI::Instance().SetVisible(false);
    Settle();
    RewardList ten = Sample();
    ten.Append(Sample());
    RewardUI::Instance().ShowRewardUI(ten, true, [] {});
    RunFor(0.5F);
    EXPECT_TRUE(IsShown(kBar));
    ShotAtEveryShape("reward_window_ten");
}

// Each window springs its row's view to a place of its own for one, two, three or more rewards, where the
// row rests, also beyond the content's end.
TEST_F(RewardGallery, RowsRestWhereTheirCountSpringsThem) {
    struct Case {
        int count;
        Vec2 rewardWindow;
        Vec2 boxWindow;
    };
    // The row starts further left as rewards are added: 350, 180, 70, then -29 in the reward
    // window. Four and six share a place, which shows that the count stops mattering from four on.
    const Case cases[] = {{1, {350, 0}, {250, -30}},
                          {2, {180, 0}, {140, -30}},
                          {3, {70, 0}, {35, -30}},
                          {4, {-29, 0}, {0, -30}},
                          {6, {-29, 0}, {0, -30}}};
    RewardList six = Sample();
    six.push_back(MakeRef<RewardItem>(eRTT_Diamond, 0, 7));
    const auto rowPlace = [this](const std::string& window) {
        const Vec3 place = Find(window + "/RwdItemContainer/RwdScrollView")->LocalPosition();
        // Rounded to whole units, so a fraction left in the position does not fail the exact
        // comparison with the table.
        return Vec2(std::round(place.x), std::round(place.y));
    };
    for (const Case& each : cases) {
        // Takes the first rewards of the six, so a larger case extends the smaller one instead of
        // mixing other kinds in.
        const RewardList rewards(six.begin(), six.begin() + each.count);
        RewardUI::Instance().ShowRewardUI(rewards, true, [] {});
        // A second of running time lets the spring come to rest before the place is read.
        RunFor(1);
        EXPECT_EQ(rowPlace("RewardUI"), each.rewardWindow) << each.count;
        RewardUI::Instance().SetVisible(false);
        ShowRewardUI::Instance().Show(rewards, true);
        RunFor(1);
        EXPECT_EQ(rowPlace("ShowRewardUI"), each.boxWindow) << each.count;
        // Both windows are hidden before the next count, so each case springs from a new opening.
        ShowRewardUI::Instance().SetVisible(false);
        Settle();
    }
}

// An empty gift bag gets its message box, and what the open window showed goes: a tap finds nothing more.
TEST_F(RewardGallery, AnEmptyGiftBagClearsTheOpenWindow) {
    // Counts the close of the first opening. The second call has a callback of its own that fails
    // the test if it runs, since its bag never becomes a reward.
    int finished = 0;
    RewardUI::Instance().ShowRewardUI(Sample(), true, [&] { ++finished; });
    RewardUI::Instance().ShowNpcAutoFightRwd(2);
    Settle();
    RewardUI::Instance().ShowRewardUI(MSG::MsgGiftBagBuyInfo(), true, [] { ADD_FAILURE() << "not opened"; });
    Settle();
    // A default message carries bag id 0, which the table lacks, so the lookup logs this error and
    // no reward can be listed.
    test::ExpectError("GiftBagConfig no config key 0");
    EXPECT_TRUE(MessageBoxUI::Instance().IsVisible());
    EXPECT_FALSE(IsShown("RewardUI/RwdItemContainer"));
    EXPECT_FALSE(IsShown("RewardUI/BgContainer/NpcAutoFightContainer"));
    MessageBoxUI::Instance().SetVisible(false);
    Settle();
    // With rewards and sweep result both cleared, a single tap is enough to close the window. By
    // then the first callback has run exactly once.
    Tap("RewardUI/BlurButton");
    Settle();
    EXPECT_FALSE(RewardUI::Instance().IsVisible());
    EXPECT_EQ(finished, 1);
}

TEST_F(RewardGallery, RepliesWithoutTheirRewardShowNothing) {
    // Both handlers get messages with nothing filled in and are called directly, so this covers
    // their own handling of a reply without a reward.
    GymMgr::Instance().OnAutoFightResAction(MakeRef<MSG::MsgGymAutoFightRes>());
    ChargeMgr::Instance().OnChargeGiftBagAction(MakeRef<MSG::MsgChargeGiftBagInfoSync>());
    Settle();
    EXPECT_FALSE(RewardUI::Instance().IsVisible());
}

// Unlike the gym's, a first-charge reward keeps an entry of count 0, so even one made of it alone is shown.
TEST_F(RewardGallery, AFirstChargeEntryOfNoCountStaysInTheReward) {
    RewardUI::Instance().Init();
    // The row leaves PetItem blank and gives item 100000 with a count of 0, so the reward consists
    // of that entry alone.
    test::FillTable<FirstChargeRewardConfigMgr>("ID|Tab|TotalChargeNumber|PetItem=0|ItemId|ItemNumber",
                                                {"1|1|1||100000|0"});
    ChargeMgr::Instance().OnFirstChargeRewardAction(1);
    Settle();
    // The window may be open already or still be held by the main scene's queue. Either proves
    // that the reward was not dropped, so the test accepts both.
    EXPECT_TRUE(MainSceneOpenUIMgr::Instance().Holds(&RewardUI::Instance()) ||
                RewardUI::Instance().IsVisible());
}

TEST_F(RewardGallery, ThePartnerRewardOpensAtOnce) {
    RewardUI::Instance().Init();
    const auto thing = MakeRef<MSG::MsgActivityThingRewardItem>();
    thing->atyThingRwdType = static_cast<std::uint32_t>(eActivityRewardType::eART_Gold);
    thing->thingParam1 = 300;
    const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
    // The reward is nested three deep: the activity holds an entry, and the entry holds the thing
    // with its kind and its amount of 300.
    entry->atyThingRwdItem.push_back(thing);
    const auto activity = MakeRef<MSG::MsgActivityInfo>();
    activity->atyType = static_cast<std::uint32_t>(eActivityType::eATT_Tolvek);
    activity->isOpen = true;
    activity->msgAtyRwdItem.push_back(entry);
    MSG::MsgActivityInfoRes list;
    list.msgAtyInfos.push_back(activity);
    // The action below takes no argument, so the activity must have arrived before it for the
    // reward to be found.
    Receive(MSG_ACTIVITY_INFO_RES, list);
    TolvekRewardMgr::Instance().OnChargeTolvekRewordAction();
    Settle();
    EXPECT_TRUE(RewardUI::Instance().IsVisible());
}

TEST_F(RewardGallery, ToastsAndTips) {
    RewardFlyUI::Instance().ShowRewardItemList(Sample(), true);
    // Toasts come one after another. The seed is third in the list, so it is not up right after
    // the call, but it is after the 45 steps below.
    EXPECT_FALSE(Shows("Lantern Seed"));
    ItemPressUI::Instance().ShowRewardItem(Sample()[0]);
    ItemPressUI::Instance().SetPoition({-800, 0, 0}, 128);
    RewardPressUI::Instance().ShowRewardItem(Sample());
    RewardPressUI::Instance().SetPoition({800, -400, 0}, 128);
    Step(45);
    EXPECT_TRUE(Shows("Lantern Seed * 3"));
    Shot("reward_toasts_and_tips");
}

// Points that are no currency have no name, so their toasts show the count alone; a single thing shows
// without a count.
TEST_F(RewardGallery, ToastsNameWhatTheRewardTableNames) {
    RewardFlyUI::Instance().ShowRewardItemList(
        {MakeRef<RewardItem>(eRTT_AchievementPoint, 0, 10), MakeRef<RewardItem>(eRTT_Activeness, 0, 20),
         MakeRef<RewardItem>(eRTT_Egg, 1, 1)},
        true);
    Step(30);
    // The leading space is what remains of "name * count" when the name is empty.
    EXPECT_TRUE(VisibleTexts().Contains(" * 10"));
    EXPECT_TRUE(VisibleTexts().Contains(" * 20"));
    EXPECT_TRUE(Shows("Pet Egg"));
    Shot("reward_toasts_of_points");
}

// A reward its icon cannot draw still flies, and takes its row: what follows it starts one row lower.
TEST_F(RewardGallery, ToastsTakeARowForEachRewardQueued) {
    // Gold with count 0 is not a valid reward, so its toast has nothing to draw, yet it goes first
    // and uses up the first row.
    RewardFlyUI::Instance().ShowRewardItemList(
        {MakeRef<RewardItem>(eRTT_Gold, 0, 0), MakeRef<RewardItem>(eRTT_Item, 100000, 3)}, true);
    Step(30);
    List<float> rows;
    for (const Handle<Node>& toast : Find("RewardFlyUI")->Children()) {
        // A toast may lack the label, so it is checked before its text is read.
        const Handle<Node> label = toast->Find("ItemNameLabel");
        if (label && TextOf(label) == "Lantern Seed * 3") {
            // Reads the tween's target and not the current position, which changes while the toast
            // is still moving.
            rows.push_back(toast->Get<TweenPosition>()->to.y);
        }
    }
    // Comparing whole lists also demands that exactly one toast carries the text; none or two
    // would fail as well.
    EXPECT_EQ(rows, List<float>{240});
}

// The server's reply for a seven-day task or chest flies its rewards, whatever the last sync said of it.
TEST_F(RewardGallery, ASevenDayReplyFliesItsRewardsAlsoForATaskSyncedAsTaken) {
    // Task 101 is synced as already taken, and chest 1 below as already fetched. A handler that
    // consulted this state before showing the rewards would fly nothing.
    Receive(MSG_OPENSERV_ATYDAYINFO_SYNC, test::DaySync(1, {{101, 3, true}}));
    MSG::MsgOpenServPointRwdInfoSync points;
    points.pointRwdGetId = {1};
    Receive(MSG_OPENSERV_POINTRWD_INFO_SYNC, points);
    RewardFlyUI& toasts = RewardFlyUI::Instance();
    toasts.Init();
    const auto fliesOn = [&](MsgTypes type, const Record& reply) {
        // Hides the toasts first, so being visible afterwards can only come from this reply and
        // not from the one before. The result is read straight after the message, with no time
        // run.
        toasts.SetVisible(false);
        Settle();
        Receive(type, reply);
        return toasts.IsVisible();
    };
    MSG::MsgOpenServGetAtyRewardRes task;
    task.id = 101;
    EXPECT_TRUE(fliesOn(MSG_OPENSERV_GET_ATY_REWARD_RES, task));
    MSG::MsgOpenServGetPointRewardRes chest;
    chest.id = 1;
    EXPECT_TRUE(fliesOn(MSG_OPENSERV_GET_POINT_REWARD_RES, chest));
}

// Offers of one reward share its cell, which shows the later.
TEST_F(RewardGallery, OffersOfOneRewardShareACell) {
    MSG::MsgChooseRewardInfoSync sync;
    // Three offers end up in two cells, because two of them give the same reward. The text "10"
    // must be gone and "3" present, as the later offer replaces the earlier one in the shared
    // cell.
    for (const std::uint32_t offer : {1, 5, 3}) {
        sync.itemInfos.push_back(MakeRef<MSG::MsgChooseRewardItemInfo>());
        sync.itemInfos.back()->chooseRwdId = offer;
    }
    ChooseRewardUI::Instance().ShowRewardUI(sync, true);
    Settle();
    int cells = 0;
    for (const Handle<Node>& cell : Find("ChooseRewardUI/RwdItemContainer/RwdScrollView/Grid")->Children()) {
        // Inactive children of the grid are not cells on show, so they are left out of the count.
        cells += cell->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(cells, 2);
    EXPECT_FALSE(Shows("10"));
    EXPECT_TRUE(Shows("3"));
    EXPECT_TRUE(Shows("Lantern Seed"));
    EXPECT_FALSE(Shows("Pebbit")) << "only an item offer is named";
    Shot("reward_choice");
}

using ChoiceServer = test::SandboxWindowTest;

// The cell holds the offer itself: one that its icon cannot draw is still the one taken.
TEST_F(ChoiceServer, AnOfferItsIconCannotDrawIsStillTaken) {
    EnterWorld();
    // Offer 9 is an item with count 0, which the icon refuses to draw.
    test::FillTable<ChooseRewardConfigMgr>("ID|PetItem=0|PetId=0|ItemId=0|ItemNumber=0", {"9|||100000|0"});
    MSG::MsgChooseRewardInfoSync sync;
    sync.itemInfos.push_back(MakeRef<MSG::MsgChooseRewardItemInfo>());
    // Index 4 differs from the offer's id 9, so the check at the end can tell that the request
    // carries the index.
    sync.itemInfos.back()->index = 4;
    sync.itemInfos.back()->chooseRwdId = 9;
    ChooseRewardUI::Instance().ShowRewardUI(sync, true);
    Settle();
    Tap("ChooseRewardUI/SelectButton");
    // Settles together with the server, so the request has reached the wire log before it is read.
    Settle(server);
    const auto request = server.Wire().Last<MSG::MsgChooseRewardGetRwdReq>(MSG_CHOOSE_REWARD_GETRWD_REQ);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->index, 4U);
}

TEST_F(RewardGallery, PreviewAndOdds) {
    RewardPreviewTabs tabs;
    for (const char* name : {"Secret", "Legend", "Unique"}) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        // The count is read before the tab is added, so the three entries get conditions 5, 4 and
        // 3.
        entry->condition1 = static_cast<float>(5 - tabs.Count());
        tabs.push_back(MakeRef<RewardPreviewUIData>());
        tabs.back()->tabName = name;
        tabs.back()->titleName = "Pet capsules";
        tabs.back()->rewardItems = {entry};
    }
    RewardPreviewUI::Instance().Show(eActivityType::eATYT_PetLotteryEgg, tabs);
    // The odds count three of the weights: 3 + 8 + 13 = 24, so 3 / 24 is 12.5% and 8 / 24 is
    // 33.33%. With the two fifties in the sum, the 3 would come to about 2.4%.
    RewardRatioUI::Instance().ShowWeighted(tabs, {3, 8, 13, 50, 50});
    Settle();
    EXPECT_TRUE(Shows("12.5%"));
    EXPECT_TRUE(Shows("33.33%"));
    Shot("reward_preview_odds");
}

// An invalid reward leaves the icon, and the reward that its clicks go to, as they were.
TEST_F(RewardGallery, AnInvalidRewardLeavesTheIconAsItWas) {
    // The window's nodes must be loaded before its button can be borrowed for an icon, since
    // nothing has shown the window here.
    ItemPressUI::Instance().CheckLoadResource();
    RewardItemWidget icon(ItemPressUI::Instance().GetSceneNode()->Find("RwdItemButton"));
    const Ref<RewardItem> gold = Sample()[0];
    icon.ShowRewardItem(gold);
    const std::string picture = icon.GetItemSprite()->SpriteName();
    // Without a picture to begin with, the last comparison could pass on two empty names.
    ASSERT_FALSE(picture.empty());
    icon.ShowRewardItem(MakeRef<RewardItem>(eRTT_Gold, 0, 0));
    EXPECT_EQ(icon.GetRewardItem(), gold);
    EXPECT_EQ(icon.GetItemSprite()->SpriteName(), picture);
}

TEST_F(RewardGallery, AGiftBagHasAFrameOfRankFour) {
    ItemPressUI::Instance().CheckLoadResource();
    RewardItemWidget icon(ItemPressUI::Instance().GetSceneNode()->Find("RwdItemButton"));
    icon.ShowRewardItem(MakeRef<RewardItem>(eRTT_GiftBag, 1, 1));
    // The reward itself carries no rank, so the icon has to supply the 4 for this kind, and the
    // frame must then be active.
    EXPECT_EQ(icon.GetQuality(), 4U);
    EXPECT_TRUE(icon.GetSceneNode()->Find("QualitySprite")->ActiveSelf());
}

TEST_F(RewardGallery, WhereToGet) {
    GainApproachUI::Instance().Show(100201);
    Settle();
    EXPECT_TRUE(Shows("Wishing Chest"));
    EXPECT_TRUE(IsShown("GainApproachUI/TopContainer/RwdItemWidget/NumberLabel")) << "one of the item";
    Shot("reward_where_to_get");
}

TEST_F(RewardGallery, WhereToGetOpenedWithoutAnItemClosesAgain) {
    // Opens the window directly and not through Show, so no item id is handed over. It has to
    // close by itself while settling.
    GainApproachUI::Instance().SetVisible(true);
    Settle();
    EXPECT_FALSE(GainApproachUI::Instance().IsVisible());
}

// Each row settles with all its icons before they pop one by one; the next row follows the last pop.
TEST_F(RewardGallery, ASweepRowSettlesBeforeItsIconsPop) {
    SweepGainApproachUI::Instance().DoTest10();
    const Handle<Node> table = Find("SweepGainApproachUI/DownContainer/RewardScrollView/Table");
    // Counts active rows, since the table's children may include ones that are not shown yet.
    const auto rowsShown = [&] {
        int shown = 0;
        for (const Handle<Node>& row : table->Children()) {
            shown += row->ActiveSelf() ? 1 : 0;
        }
        return shown;
    };
    // Reads the first sweep row's last icon: child 4 of the grid is the fourth icon, and child 1
    // of the table is the row.
    const auto lastIconShown = [&] { return table->Child(1)->Find("Grid")->Child(4)->ActiveSelf(); };
    Step();
    ASSERT_EQ(rowsShown(), 1);
    EXPECT_TRUE(lastIconShown());
    // By now the row has settled and hidden its icons again to pop them in turn. At about 0.21
    // seconds the fourth is still waiting, and no second row may have started.
    RunFor(0.11F + 0.1F);
    EXPECT_FALSE(lastIconShown()) << "the last of four icons waits for its turn";
    EXPECT_EQ(rowsShown(), 1);
    // About 1.1 seconds in, the pops are over and the second row has appeared.
    RunFor(0.9F);
    EXPECT_EQ(rowsShown(), 2);
}

TEST_F(RewardGallery, ClosingASweepSkipsFirst) {
    SweepGainApproachUI::Instance().DoTest10();
    Settle();
    Tap("SweepGainApproachUI/BgContainer/CloseButton");
    Settle();
    // One tap on the close button does not close the window; it is still visible after settling.
    EXPECT_TRUE(SweepGainApproachUI::Instance().IsVisible());
    Shot("reward_sweep");
}

}  // namespace

}  // namespace wm
