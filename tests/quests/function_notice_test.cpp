/*
 * Checks what follows when the server tells which functions are open. FunctionTokenMgr keeps the
 * open set and announces changes, FunctionNoticeMgr keeps the list of functions still to come, and
 * the notice, its details page and the pop-up show the results. Most tests replace the notice
 * table, send a sync and compare the list or the labels afterwards. A sync marked as a change also
 * announces its open entries, while an unmarked one only updates the state.
 */
#include <utility>

#include "config/config_init_mgr.h"
#include "login/login_mgr.h"
#include "net/frame.h"
#include "net/net_mgr.h"
#include "protocol/system/function_token.pb.h"
#include "quests/functions/func_open_ui.h"
#include "quests/functions/function_notice_details_ui.h"
#include "quests/functions/function_notice_mgr.h"
#include "quests/functions/function_notice_ui.h"
#include "quests/functions/function_token_mgr.h"
#include "support/game/functions.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"
#include "ui/hud/main_scene_open_ui_mgr.h"

namespace wm {
namespace {

using enum eFunctionTokenType;
using test::SyncFunctions;

constexpr char kNoticeColumns[] =
    "ID|FunctionID|AtlasName|SpriteName|UnlockShowWords|IsPrompt|PromptTime|PromptParameter|DelayTime|"
    "PromptText";

// Base of the notice tests. Listed and CountEvents show the manager's state and its events without
// going through a window.
class FunctionNotices : public test::WindowTest {
protected:
    // Both come with the windows of the world, which these tests go without.
    FunctionNotices() {
        FunctionNoticeUI::Instance().Init();
        FuncOpenUI::Instance().Init();
    }

    /// The ids of the rows still announced.
    static List<std::uint32_t> Listed() {
        List<std::uint32_t> ids;
        for (const auto& row : FunctionNoticeMgr::Instance().FunctionNoticeList()) {
            ids.push_back(row->ID);
        }
        return ids;
    }

    // Call it before the first sync, since events sent earlier are not recorded. A null `next`
    // means that no function is left to announce and is noted as 0, an id the test rows don't use.
    void CountEvents() {
        FunctionNoticeMgr& notices = FunctionNoticeMgr::Instance();
        notices.OnNextOpenFunctionAction.Add(
            &listener, [this](Ref<FunctionNoticeConfig> next) { announced.push_back(next ? next->ID : 0); });
        notices.onFunctionNoticeChangeAction.Add(&listener, [this] { ++changes; });
    }

    Tracked listener;
    List<std::uint32_t> announced;
    int changes = 0;
};

using FunctionNoticesGallery = FunctionNotices;

TEST_F(FunctionNotices, TheSyncStatesTheOpenSetAndAnnouncesEveryOpenEntryOfAChange) {
    FunctionTokenMgr& functions = FunctionTokenMgr::Instance();
    List<eFunctionTokenType> opened;
    bool laterStillClosed = false;
    functions.OnSystemFuncOpenAction.Add(&listener, [&](eFunctionTokenType function) {
        opened.push_back(function);
        // Entries of one sync are applied one at a time: while friends are being announced, the
        // trainers that come later in the same message are still closed.
        if (function == eFTT_Friend) {
            laterStillClosed = !functions.IsOpenSysFunc(eFTT_FightNpc);
        }
    });
    // The number 90 is cast in place, without a named token: the manager keeps an entry it has no
    // name for as open too.
    SyncFunctions({{eFTT_BagUI, 1}, {static_cast<eFunctionTokenType>(90), 1}});
    EXPECT_TRUE(opened.empty()) << "not a change";
    EXPECT_TRUE(functions.IsOpenSysFunc(static_cast<eFunctionTokenType>(90)));

    // Any value but 0 means open, so the 5 counts and the league with 0 is left out. The bag was
    // open before and is announced all the same.
    SyncFunctions({{eFTT_Friend, 1}, {eFTT_PvpLeague, 0}, {eFTT_FightNpc, 5}, {eFTT_BagUI, 1}}, true);
    EXPECT_EQ(opened, (List{eFTT_Friend, eFTT_FightNpc, eFTT_BagUI})) << "open already, still announced";
    EXPECT_TRUE(laterStillClosed);
}

// A broken message must not pass for an empty one. An empty sync would fire the update event and
// build the notice list, and neither may happen here.
TEST_F(FunctionNotices, ASyncThatDoesNotDecodeChangesNothing) {
    int updates = 0;
    FunctionTokenMgr::Instance().OnSystemFunctionUpdateAction.Add(&listener, [&] { ++updates; });
    NetMgr::Instance().Dispatch(Frame(MSG_FUNCTION_TOKEN_SYNC, "\x0a\x02\x08"));
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(FunctionNoticeMgr::Instance().FunctionNoticeList().empty()) << "not built from it";
}

TEST_F(FunctionNotices, TheListShrinksInIdOrderAndNamesTheNextFunctionOnce) {
    // The rows are given out of order and two of them share function 7, to show that the list is
    // sorted by id and that one function can remove several rows.
    test::FillTable<FunctionNoticeConfigMgr>(kNoticeColumns,
                                             {"5|21|HudAtlas|MenuQuest|Daily|1|1|0|0|Daily quests",
                                              "2|7|HudAtlas|MenuFriend|Friends|1|1|0|0|Make friends",
                                              "9|25|HudAtlas|MenuLeague|Feats|1|1|0|0|Achievements",
                                              "4|7|HudAtlas|MenuFriend|Visits|1|1|0|0|Visit friends"});
    CountEvents();
    SyncFunctions({});
    EXPECT_EQ(Listed(), (List<std::uint32_t>{2, 4, 5, 9}));
    EXPECT_EQ(announced, (List<std::uint32_t>{2}));

    // Opening friends removes rows 2 and 4 together, so the next function is that of row 5, and it
    // is announced once.
    SyncFunctions({{eFTT_Friend, 1}}, true);
    EXPECT_EQ(Listed(), (List<std::uint32_t>{5, 9})) << "both rows of friends go";
    EXPECT_EQ(announced, (List<std::uint32_t>{2, 5}));

    // Reporting friends as closed again doesn't bring the rows back, and since row 5 still leads,
    // nothing new is announced.
    SyncFunctions({{eFTT_Friend, 0}});
    EXPECT_EQ(Listed(), (List<std::uint32_t>{5, 9})) << "a removed row stays removed";
    EXPECT_EQ(announced, (List<std::uint32_t>{2, 5}));

    SyncFunctions({{eFTT_DailyQuest, 1}, {eFTT_Achieve, 1}});
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(announced, (List<std::uint32_t>{2, 5, 0}));
    // The change event fires once for each of the four syncs, including the third, which left the
    // list as it was.
    EXPECT_EQ(changes, 4);
}

TEST_F(FunctionNotices, ASyncBeforeTheTableHasLoadedIsAnsweredOnceItHas) {
    auto& table = FunctionNoticeConfigMgr::Instance().config;
    // Empties the table and keeps its rows aside, which is the state before the configs have
    // loaded.
    const auto rows = std::exchange(table, {});
    CountEvents();
    SyncFunctions({});
    EXPECT_EQ(changes, 0);

    table = rows;
    // The rows are put back before loading is reported as finished, because the waiting sync is
    // answered from the table after that signal. The short run gives it time to happen.
    ConfigInitMgr::Instance().SetBackThreadLoadedFinished();
    RunFor(0.1F);
    EXPECT_EQ(Listed().Count(), rows.Count());
    EXPECT_EQ(announced, (List<std::uint32_t>{1}));
}

TEST_F(FunctionNotices, ARowOfTheSameFunctionTakingTheLeadIsNoNews) {
    test::FillTable<FunctionNoticeConfigMgr>(kNoticeColumns,
                                             {"1|7|HudAtlas|MenuFriend|Friends|1|1|0|0|Make friends",
                                              "2|21|HudAtlas|MenuQuest|Daily|1|1|0|0|Daily quests",
                                              "3|7|HudAtlas|MenuFriend|Visits|1|1|0|0|Visit friends"});
    CountEvents();
    SyncFunctions({});
    // Opening the daily quests takes row 2 out of the middle. Row 1 still leads with the same
    // function, so it isn't announced a second time.
    SyncFunctions({{eFTT_DailyQuest, 1}});
    EXPECT_EQ(announced, (List<std::uint32_t>{1}));
}

// The notice has two conditions: there must be a next function, and Show(true) must have been
// called. Its label is filled in while it is still hidden.
TEST_F(FunctionNotices, TheHudNoticeFollowsTheNextFunctionAndOpensOnlyInTheWorld) {
    FunctionNoticeUI& notice = FunctionNoticeUI::Instance();
    SyncFunctions({});
    EXPECT_TRUE(notice.isHaveNextFunction());
    EXPECT_FALSE(notice.IsVisible()) << "not in the world yet";
    EXPECT_EQ(TextOf("FunctionNoticeUI/FunctionConditionLabel"), "Level 5: Pet storage");

    notice.Show(true);
    Settle();
    Tap("FunctionNoticeUI/FunctionNoticeButton");
    EXPECT_FALSE(IsShown("FunctionNoticeUI/FuncContainer")) << "until the body has moved";
    // Unfolding moves the body first and shows the container when it has arrived, so the test
    // waits. Folding hides the container at once and needs no wait.
    RunFor(0.5F);
    EXPECT_TRUE(IsShown("FunctionNoticeUI/FuncContainer"));
    Tap("FunctionNoticeUI/FunctionNoticeButton");
    EXPECT_FALSE(IsShown("FunctionNoticeUI/FuncContainer")) << "at once when folding";

    // The tokens are collected before the sync is sent, because the sync itself empties the list
    // they are taken from.
    List<test::FunctionToken> all;
    for (const auto& row : FunctionNoticeMgr::Instance().FunctionNoticeList()) {
        all.push_back({row->FunctionID, 1});
    }
    SyncFunctions(all);
    Settle();
    EXPECT_FALSE(notice.isHaveNextFunction());
    EXPECT_FALSE(notice.IsVisible());
}

TEST_F(FunctionNotices, TheDetailsPageRoundAndLoseTheirArrowsForTheLastEntry) {
    test::FillTable<FunctionNoticeConfigMgr>(kNoticeColumns,
                                             {"1|7|HudAtlas|MenuFriend|Friends|1|1|0|0|Make friends",
                                              "2|21|HudAtlas|MenuQuest|Daily|1|1|0|0|Daily quests",
                                              "3|25|HudAtlas|MenuLeague|Feats|1|1|0|0|Achievements"});
    SyncFunctions({});
    FunctionNoticeDetailsUI& details = Show<FunctionNoticeDetailsUI>();
    // Taps an arrow and returns the text of the entry shown after it, so each check below covers
    // one step.
    const auto tap = [&](std::string_view arrow) {
        Tap(std::string("ContentContainer/") + std::string(arrow));
        return TextOf("FunctionNoticeDetailsUI/FunctionConditionLabel");
    };
    EXPECT_EQ(tap("RightButton"), "Daily quests");
    EXPECT_EQ(tap("RightButton"), "Achievements");
    EXPECT_EQ(tap("RightButton"), "Make friends");
    // Three entries wrap round in both directions: the third step to the right came back to the
    // first entry, and one to the left goes to the last.
    EXPECT_EQ(tap("LeftButton"), "Achievements");

    SyncFunctions({{eFTT_Achieve, 1}});
    // The list now has two entries, so index 2 points past its end. It stays until the next tap,
    // and one step to the left leads to index 1, the daily quests.
    EXPECT_EQ(details.Index(), 2) << "a refresh leaves the entry alone";
    EXPECT_EQ(tap("LeftButton"), "Daily quests") << "back inside the shorter list";

    // Only the daily quests are left now, and with a single entry there is nowhere to turn to, so
    // both arrows go.
    SyncFunctions({{eFTT_Achieve, 1}, {eFTT_Friend, 1}});
    EXPECT_FALSE(IsShown("ContentContainer/LeftButton"));
    EXPECT_FALSE(IsShown("ContentContainer/RightButton"));

    SyncFunctions({{eFTT_DailyQuest, 1}});
    Settle();
    EXPECT_FALSE(details.IsVisible()) << "nothing left to show";
}

TEST_F(FunctionNotices, TheOpenPopUpIsQueuedOnceAndShowsTheLatestMajorFunction) {
    // The queue holds back other windows of the main scene while a pop-up waits in it, so
    // IsCanOpenMainSceneUI being true means that nothing is waiting.
    MainSceneOpenUIMgr& queue = MainSceneOpenUIMgr::Instance();
    SyncFunctions({{eFTT_Rune, 1}}, true);
    EXPECT_TRUE(queue.IsCanOpenMainSceneUI()) << "runes are no major function";

    // Two major functions open in one message but only one pop-up waits. It names the league, the
    // later of the two, and the rune between them doesn't count.
    SyncFunctions({{eFTT_Friend, 1}, {eFTT_Rune, 1}, {eFTT_PvpLeague, 1}}, true);
    EXPECT_FALSE(queue.IsCanOpenMainSceneUI());
    Show<FuncOpenUI>();
    EXPECT_EQ(TextOf("FuncOpenUI/TitleBody/Label"), "League");
    // Closing the pop-up once has to free the queue; a second queued entry would still block it
    // here.
    Tap("FuncOpenUI/BgContainer/BlurButton");
    Settle();
    EXPECT_TRUE(queue.IsCanOpenMainSceneUI()) << "queued once, gone once closed";
}

TEST_F(FunctionNotices, ALogoutForgetsThePopUpThatWaits) {
    MainSceneOpenUIMgr& queue = MainSceneOpenUIMgr::Instance();
    SyncFunctions({{eFTT_PvpLeague, 1}}, true);
    ASSERT_FALSE(queue.IsCanOpenMainSceneUI());
    // Calls the disconnect handler directly instead of dropping a connection. The pop-up was
    // queued but never shown, so nothing else would take it off the queue.
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(queue.IsCanOpenMainSceneUI()) << "the next role's HUD is not held";
}

// Takes pictures of the three windows in the order a player meets them: the unfolded notice, its
// details page and the pop-up.
TEST_F(FunctionNoticesGallery, NoticeDetailsAndPopUp) {
    SyncFunctions({});
    FunctionNoticeUI::Instance().Show(true);
    Settle();
    Tap("FunctionNoticeUI/FunctionNoticeButton");
    // Waits until the notice has unfolded, so that the picture shows its container.
    RunFor(0.5F);
    ShotAtEveryShape("function_notice");

    Tap("FunctionNoticeUI/DetailsButton");
    Settle();
    ShotAtEveryShape("function_notice_details");
    Tap("FunctionNoticeDetailsUI/BgContainer/BlurButton");
    Settle();

    // Sent as a change, since only that announces the function and gives the pop-up something to
    // show.
    SyncFunctions({{eFTT_FightNpc, 1}}, true);
    Show<FuncOpenUI>();
    ShotAtEveryShape("function_open");
}

}  // namespace
}  // namespace wm
