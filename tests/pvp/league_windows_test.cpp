/*
 * Drives the league windows and PvpLeagueTool with made-up server messages and checks what the
 * player would see. The fixture's helpers send season, base, team and start-search messages
 * through Receive, and the tests then read labels, sprites and visibility from the scene. The
 * windows and managers are singletons, so a test sends the state it depends on before opening a
 * window or starting a search. The plain LeagueTool, LeagueMatchList and LeagueRankRewards tests
 * need no window: they fill config tables or build pets and compare the returned rows, items and
 * keys.
 */
#include "app/return_main_scene_mgr.h"
#include "config/item_config.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/script/script.h"
#include "hotupdate/il_app.h"
#include "protocol/activity/grade.pb.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "protocol/battle/pvp_league.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/cross_league/cross_pvp_league_handlers.h"
#include "pvp/grades/pvp_grade_config.h"
#include "pvp/grades/pvp_grade_type.h"
#include "pvp/league/league_side_windows.h"
#include "pvp/league/pvp_league_match_ui.h"
#include "pvp/league/pvp_league_match_widgets.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/pvp_league_rank_reward_config.h"
#include "pvp/league/pvp_league_reward_ui.h"
#include "pvp/league/pvp_league_tool.h"
#include "pvp/league/pvp_league_ui.h"
#include "pvp/league/pvp_league_waiting_ui.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/tables.h"
#include "ui/framework/ui_mgr.h"

namespace wm {
namespace {

// The last second of a day counted from 0 (24 * 3600 - 1), so the interval {0, kAllDay} keeps the
// league open whenever the test runs.
constexpr std::uint32_t kAllDay = 86399;

// Base of the window tests here. Its helpers each send one kind of server message and can be
// called again within a test to replace what was sent before.
class LeagueWindows : public test::SandboxWindowTest {
protected:
    // Both are preloaded in the game, which is where their handlers subscribe.
    LeagueWindows() {
        PvpLeagueMatchUI::Instance().Init();
        PvpLeagueMatchWaitingUI::Instance().Init();
        PvpLeagueRuleUI::Instance().Init();
    }

    // Each pair in `open` is a start and an end in seconds since midnight: {37800, 41400} is 10:30
    // to 11:30. An empty list would send a season without opening times.
    void SyncSeason(const List<std::pair<std::uint32_t, std::uint32_t>>& open, std::uint32_t maxPets = 6) {
        constexpr std::uint32_t kSeasonBegins = 1'767'225'600;
        // Twenty-eight days in seconds; the end of the season is derived from its beginning, so
        // the two cannot drift apart.
        constexpr std::uint32_t kSeasonSeconds = 28 * 86400;
        MSG::MsgPvpLeagueSeasonInfoSync season;
        season.seasonBeginTime = kSeasonBegins;
        season.seasonEndTime = kSeasonBegins + kSeasonSeconds;
        season.maxPetNumber = maxPets;
        for (const auto& [start, end] : open) {
            const auto interval = MakeRef<MSG::MsgPvpDayOpenTimeInterval>();
            interval->startTime = start;
            interval->endTime = end;
            season.dayDayOpenTime.push_back(interval);
        }
        Receive(MSG_PVPLEAGUE_SEASONINFO_SYNC, season);
    }

    // `tickets` is the number of fights still left today, not the number used. The season id and
    // the points are the same for all callers.
    void SyncBase(std::uint32_t tickets) {
        MSG::MsgPvpLeagueBaseInfoSync base;
        base.seasonCfgId = 1;
        base.point = 450;
        base.enterTicket = tickets;
        Receive(MSG_PVPLEAGUE_BASEINFO_SYNC, base);
    }

    /// The player's pets of these species, in league team 0; `items` are what they hold.
    void SyncTeam(const List<std::uint32_t>& species, const List<std::uint32_t>& items = {}) {
        List<Ref<MSG::MsgPetInfo>> pets;
        const auto team = MakeRef<MSG::MsgPvpLeaguePetTeam>();
        for (int index = 0; index < species.Count(); ++index) {
            // Object ids count up from 70 and don't depend on the species, so a team with the same
            // species twice still consists of two different pets.
            pets.push_back(MakeTeamPet(70 + static_cast<std::uint64_t>(index), species[index], 20));
            // `items` may be shorter than `species`; the pets past its end carry 0, which means no
            // item.
            pets.back()->carryItemId = index < items.Count() ? items[index] : 0;
            team->petIds.push_back(pets.back()->petObjId);
        }
        // The pets go out before the league team, because the team message names them only by
        // object id.
        ReceiveTeam(pets);
        MSG::MsgPvpLeaguePetTeamSync sync;
        sync.petTeams.push_back(team);
        Receive(MSG_PVPLEAGUE_PET_TEAM_SYNC, sync);
    }

    // Answers a start-search request: 0 accepts it and brings up the waiting window, while another
    // code, such as 3, refuses it. Settle lets the window finish opening before the caller looks.
    void ReplyStart(std::uint32_t errorCode) {
        MSG::MsgPvpLeagueStartSearchRes reply;
        reply.errorCode = errorCode;
        Receive(MSG_PVPLEAGUE_START_SEARCH_RES, reply);
        Settle();
    }
};

using LeagueWindowsGallery = LeagueWindows;

TEST_F(LeagueWindows, TheWindowShowsOpenTimesAndTheFightsUsed) {
    SyncBase(3);
    SyncSeason({{37800, 41400}, {72000, 79200}});
    Show<PvpLeagueUI>();
    // 37800 seconds are 10 hours and 30 minutes. A space follows each interval, the last one too,
    // hence the blank at the end.
    EXPECT_EQ(TextOf("PvpLeagueUI/SeasonTimeLabel"), "10:30-11:30 20:00-22:00 ");
    // The sample allowance is ten fights a day.
    EXPECT_EQ(TextOf("PvpLeagueUI/NumberLabel"), "Fights used 7/10");
    // Without a grade answer the badge is grade 1 with no points.
    EXPECT_EQ(Find("PvpLeagueUI/PvpLeagueGradeContainer/GradeIcon")->Get<Sprite>()->SpriteName(), "DSLS_01");

    // Twelve tickets are more than the allowance of ten. The used count stops at 0 instead of
    // going below it, and the open window takes the new value without being shown again.
    SyncBase(12);
    EXPECT_EQ(TextOf("PvpLeagueUI/NumberLabel"), "Fights used 0/10");
}

// Each case breaks one condition of the search and meets the others, so the hint that appears
// tells which check refused it.
TEST_F(LeagueWindows, ASearchIsRefusedByTheFirstCheckThatFails) {
    // The hint for a doubly carried item names the item, so item 3001 needs a config row with a
    // name.
    const auto berry = MakeRef<ItemConfig>();
    berry->Name = "Sunberry";
    ItemConfigMgr::Instance().config.Set(3001, berry);
    struct Case {
        List<std::uint32_t> species;
        List<std::uint32_t> items;
        std::uint32_t maxPets;
        // End of the single opening interval, which starts at 0. With 0 here the interval has no
        // length and the league counts as closed.
        std::uint32_t closesAt;
        const char* hint;
    };
    const Case cases[] = {
        {{}, {}, 6, kAllDay, "Put at least 1 pet in the league team."},
        {{1, 4, 7, 10, 13, 16, 19}, {}, 6, kAllDay, "A league team holds at most 6 pets."},
        {{1, 4, 1}, {}, 6, kAllDay, "Two pets of the team are of one species."},
        {{1, 4}, {}, 6, 0, "The league is closed now."},
        {{1, 4, 7}, {3001, 0, 3001}, 6, kAllDay, "Two pets of the team hold Sunberry"},
    };
    for (const Case& c : cases) {
        // Team and season are both sent anew for each case, since the managers would otherwise
        // still hold those of the case before.
        SyncTeam(c.species, c.items);
        SyncSeason({{0, c.closesAt}}, c.maxPets);
        PvpLeagueTool::StartSearchPvpLeagueMatch();
        RunFor(0.5F);
        EXPECT_TRUE(Shows(c.hint)) << c.hint;
        // Time passes between the cases so that the next search doesn't start right on top of this
        // hint.
        RunFor(3);
    }
}

// Item 0 means that a pet carries nothing. It is skipped when looking for repeats, and it is also
// the answer when nothing repeats.
TEST(LeagueTool, TheRepeatedItemIsTheFirstCarriedTwice) {
    const auto holding = [](std::uint32_t item) {
        const auto pet = MakeRef<MSG::MsgPetInfo>();
        pet->carryItemId = item;
        return pet;
    };
    EXPECT_EQ(PvpLeagueTool::GetPetTeamRepeatedItem({holding(5), holding(0), holding(0), holding(5)}), 5U);
    // The scan ends at the first item met for a second time, not at the first item that has a
    // double. In 5, 6, 6, 5 the second 6 comes before the second 5, so the answer is 6.
    EXPECT_EQ(PvpLeagueTool::GetPetTeamRepeatedItem({holding(5), holding(6), holding(6), holding(5)}), 6U);
    EXPECT_EQ(PvpLeagueTool::GetPetTeamRepeatedItem({holding(0), holding(0)}), 0U);
}

TEST(LeagueTool, TotalStarsFindTheirStepAndTheStarsWithinIt) {
    // MAX_GRADE is static and outlives the table, so it is set back before the rows of this test
    // are loaded.
    PvpLeagueGradeConfig::MAX_GRADE = 0;
    // The last two numbers of a row are the stars the step holds and the total at which it begins:
    // step 1 covers totals 0 to 4, step 2 covers 5 to 11, and step 3 begins at 12.
    test::FillTable<PvpLeagueGradeConfigMgr>("ID|Grade|SubGrade|UpStar=1|TotalStar=0|GradeName|SubGradeName",
                                             {"1|1|1|5|0", "2|1|2|7|5", "3|3|1|5|12"});
    struct Case {
        std::uint32_t totalStar;
        std::uint32_t row;
        std::uint32_t stars;
    };
    // The stars within a step are the total less the step's beginning: 11 falls in step 2, which
    // begins at 5, and leaves 6. A total of 30 is past the last step, so it stays in row 3 and its
    // stars stop at that row's 5.
    for (const Case& c : {Case{0, 1, 0}, Case{4, 1, 4}, Case{5, 2, 0}, Case{11, 2, 6}, Case{30, 3, 5}}) {
        const Ref<PvpLeagueGradeConfig> row = PvpLeagueTool::GetPvpLeagueGradeCfgByTotalStar(c.totalStar);
        ASSERT_TRUE(row) << c.totalStar;
        EXPECT_EQ(row->ID, c.row) << c.totalStar;
        EXPECT_EQ(PvpLeagueTool::GetCurGradeStarByTotalStar(c.totalStar), c.stars) << c.totalStar;
    }
}

// The league window's badge grades by points, the trainer card and the rank list by stars: the sample ladders
// must give one grade for every number of points.
TEST(LeagueTool, TheBadgeAndTheStarLadderGiveOneGradeAtEveryPoint) {
    // Points become stars by whole division, so a begun star doesn't count: 459 points are 45
    // stars, just as 450 are.
    constexpr std::uint32_t kPointsPerStar = 10;
    test::LoadSampleTables({"Grade", "pvpleaguegrade"});
    const List<Ref<PvpGradeConfig>> grades =
        PvpGradeConfigMgr::GetGradeConfigList(eGradeLeagueType::eGLT_PvpLeague);
    ASSERT_FALSE(grades.empty());
    // The walk goes on past the highest threshold to show that both ladders hold their top grade
    // there.
    const std::uint32_t beyondTheTop = grades.back()->GradePoint + 1000;
    for (std::uint32_t points = 0; points <= beyondTheTop; ++points) {
        // Stays 0 while no threshold has been reached, so the sample's lowest grade has to begin
        // at 0 points for the two ladders to agree there.
        std::uint32_t byPoints = 0;
        for (const Ref<PvpGradeConfig>& grade : grades) {
            // The last grade whose threshold is reached wins. This relies on the list being
            // ordered by rising GradePoint, as does taking back() for the top grade.
            byPoints = grade->GradePoint <= points ? grade->Grade : byPoints;
        }
        const Ref<PvpLeagueGradeConfig> step =
            PvpLeagueTool::GetPvpLeagueGradeCfgByTotalStar(points / kPointsPerStar);
        // ASSERT ends the test at the first number of points that differs; EXPECT would report
        // each of the points that follow as well.
        ASSERT_TRUE(step) << points;
        ASSERT_EQ(step->Grade, byPoints) << points << " points";
    }
}

// The dots are a counter that goes from 0 to 6 and then back to 0, so the seventh second empties
// the label. The test calls OnTimeEvent itself and so decides when a second has passed.
TEST_F(LeagueWindows, TheWaitingDotsCountSecondsUpToSix) {
    ReplyStart(0);
    ASSERT_TRUE(PvpLeagueMatchWaitingUI::Instance().IsVisible());
    EXPECT_EQ(TextOf("PvpLeagueMatchWaitingUI/PointLabel"), "");
    PvpLeagueMatchWaitingUI& waiting = PvpLeagueMatchWaitingUI::Instance();
    for (const char* dots : {".", "..", "...", "....", ".....", "......", ""}) {
        waiting.OnTimeEvent(eTimeEventType::eTET_Second);
        EXPECT_EQ(TextOf("PvpLeagueMatchWaitingUI/PointLabel"), dots);
    }
    // The label is empty at this point, so a minute event wrongly counted as a second would show
    // up as one dot.
    waiting.OnTimeEvent(eTimeEventType::eTET_Minute);
    EXPECT_EQ(TextOf("PvpLeagueMatchWaitingUI/PointLabel"), "");
}

// Covers the two ways a search ends early: the server refuses it, and the player gives it up.
TEST_F(LeagueWindows, ARefusedSearchHintsAndAnAcceptedCancelForgetsTheWayBack) {
    ReplyStart(3);
    EXPECT_FALSE(PvpLeagueMatchWaitingUI::Instance().IsVisible());
    RunFor(0.3F);
    EXPECT_TRUE(Shows("Your league team cannot fight."));

    ReplyStart(0);
    // Giving up hides the waiting window at once, before the server's reply to the cancel has
    // come.
    Tap("PvpLeagueMatchWaitingUI/GiveupButton");
    Settle();
    EXPECT_FALSE(PvpLeagueMatchWaitingUI::Instance().IsVisible());
    MSG::MsgPvpLeagueCancelSearchRes cancelled;
    Receive(MSG_PVPLEAGUE_CANCEL_SEARCH_RES, cancelled);
    // Runs the way back to the main scene. Had the accepted cancel left the league window
    // remembered, this call would open it again, and the last check would fail.
    ReturnMainSceneMgr::Instance().HanleReturnMainSceneAction();
    Settle();
    EXPECT_FALSE(PvpLeagueUI::Instance().IsVisible());
}

// The button is disabled by a tap and stays so when the window is hidden and opened again. What
// enables it is the reply MSG_PVPLEAGUE_CANCEL_SEARCH_RES, even when the window waits for a cross
// league match.
TEST_F(LeagueWindows, EveryGiveUpWaitsForTheOwnServersCancelReply) {
    PvpLeagueMatchWaitingUI& waiting = PvpLeagueMatchWaitingUI::Instance();
    // Looks the button up anew on each call, because the window is closed and reopened between the
    // uses.
    const auto giveUp = [this] { return Find("PvpLeagueMatchWaitingUI/GiveupButton")->Get<Button>(); };
    waiting.ShowUI(CrossPvpLeagueWaitingHandler::kType);
    Settle();
    Tap("PvpLeagueMatchWaitingUI/GiveupButton");
    Settle();
    EXPECT_FALSE(waiting.IsVisible());

    // The cross league's own cancel reply arrives first and is expected to leave the button
    // disabled, which the check after reopening shows.
    Receive(MSG_CROSSPVPLEAGUE_CANCEL_SEARCH_RES, MSG::MsgCrossPvpLeagueCancelSearchRes());
    waiting.ShowUI(CrossPvpLeagueWaitingHandler::kType);
    Settle();
    EXPECT_FALSE(giveUp()->IsInteractable());
    Receive(MSG_PVPLEAGUE_CANCEL_SEARCH_RES, MSG::MsgPvpLeagueCancelSearchRes());
    EXPECT_TRUE(giveUp()->IsInteractable());
}

// The text is cut at semicolons and empty pieces are dropped, so "One; Two;; Three" gives three
// paragraphs. At most ten are shown, and an empty text still opens the window.
TEST_F(LeagueWindows, TheRuleReplyShowsItsParagraphsAndOpensTheWindow) {
    struct Case {
        const char* text;
        int shown;
        // Height of the grade widget below the paragraphs. It starts at 505 and moves down 70 for
        // each paragraph shown: 505 - 3 * 70 = 295, and ten of them give -195.
        float gradeY;
    };
    for (const Case& c :
         {Case{"One; Two;; Three", 3, 295}, Case{"1;2;3;4;5;6;7;8;9;10;11;12", 10, -195}, Case{"", 0, 505}}) {
        MSG::MsgPvpLeagueRuleDescRes reply;
        reply.ruleDesc = c.text;
        // Sent as 4 in each case although 3, 10 and 0 paragraphs are expected: the number shown
        // follows from the text, not from this field.
        reply.ruleDescNumber = 4;
        Receive(MSG_PVPLEAGUE_RULEDESC_RES, reply);
        Settle();
        ASSERT_TRUE(PvpLeagueRuleUI::Instance().IsVisible());
        const Handle<Node> rules =
            PvpLeagueRuleUI::Instance().GetSceneNode()->Find("ScrollView/RuleItem/RuleContainer");
        // Only active children count. The window stays open from case to case, so after the ten
        // paragraphs of the second case the empty text has to hide them all again.
        int shown = 0;
        for (int child = 0; child < rules->ChildCount(); ++child) {
            shown += rules->Child(child)->ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.shown) << c.text;
        EXPECT_EQ(Find("PvpLeagueRuleUI/GradeWidget")->LocalPosition().y, c.gradeY) << c.text;
    }
}

// Keys are compared as text, in ascending order, so a pet that should come first needs the smaller
// key. That is why numbers are turned round and padded to a fixed width.
TEST(LeagueMatchList, SortNamesKeepTheOrderOfTheirNumbers) {
    using enum ePvpLeagueSortType;
    const auto pet = [](std::uint32_t star, std::uint32_t level) {
        MSG::MsgPetInfo info;
        info.star = star;
        info.level = level;
        return info;
    };
    // The key begins with 100 minus the level in three digits: level 30 gives 070 and level 31
    // gives 069. Without the padding, the 5 of level 95 would sort after the 15 of level 85.
    EXPECT_EQ(PvpLeaguePetGridItem::SortKey(pet(3, 30), 1, ePLST_Level), "0700700070");
    EXPECT_EQ(PvpLeaguePetGridItem::SortKey(pet(3, 31), 1, ePLST_Level), "0690700069");
    struct Case {
        MSG::MsgPetInfo first;
        MSG::MsgPetInfo second;
        ePvpLeagueSortType sort;
    };
    // Higher levels and more stars come first, also where the numbers differ in length or leave their range.
    for (const Case& c :
         {Case{pet(3, 95), pet(3, 9), ePLST_Level}, Case{pet(1, 100), pet(1, 99), ePLST_Level},
          Case{pet(12, 5), pet(9, 5), ePLST_Star}, Case{pet(0, 140), pet(0, 50), ePLST_Level}}) {
        // Strings compare character by character here, which is the order the names have to
        // produce.
        EXPECT_LT(PvpLeaguePetGridItem::SortKey(c.first, 1, c.sort),
                  PvpLeaguePetGridItem::SortKey(c.second, 1, c.sort))
            << c.first.level << " " << c.second.level;
    }
}

// Follows the match window from the registration of its handler through the team and grade display
// to a refused start, and then tries a type nobody registered.
TEST_F(LeagueWindows, TheMatchWindowOpensOnlyForARegisteredHandler) {
    PvpLeagueMatchUI& window = PvpLeagueMatchUI::Instance();
    const Ref<IPvpLeagueMatchHandler> first = window.GetCurLeageMatchHandler();
    ASSERT_TRUE(first);
    // A second handler under a type already taken is ignored, and the first one stays current.
    window.RegMatchHandler(NormalPvpLeagueMatchHandler::kType, MakeRef<NormalPvpLeagueMatchHandler>(&window));
    EXPECT_EQ(window.GetCurLeageMatchHandler(), first);
    SyncBase(0);
    SyncSeason({{0, kAllDay}});
    // Seven pets serve two checks: they fill the icon page, and they exceed the default limit of
    // 6, so the start is refused below.
    SyncTeam({1, 4, 7, 10, 13, 16, 19});
    window.ShowUI(NormalPvpLeagueMatchHandler::kType);
    Settle();
    const Handle<Node> team =
        window.GetSceneNode()->Find("RightContainer/FightContainer/PetTeamScrollView/Move/PetTeam1Container");
    // Icons are named by their place in the team.
    int shown = 0;
    for (int child = 0; child < team->ChildCount(); ++child) {
        // A place counts only if its pet sprite is active; the child itself is no sign of a pet.
        shown += team->Child(child)->Find("PetSprite")->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, PvpLeaguePetTeamContainer::kIconsPerPage);
    EXPECT_TRUE(team->Find("10000"));
    // With the league's grade told, 450 points are 45 stars: the fourth grade's second step, three stars in.
    MSG::MsgGradeInfoRes grade;
    grade.leagueType = static_cast<std::uint32_t>(eGradeLeagueType::eGLT_PvpLeague);
    grade.grade = 4;
    grade.leaguePoint = 450;
    Receive(MSG_GRADE_INFO_RES, grade);
    // The grade arrives while the window is already open, so the badge is redrawn before it is
    // read.
    window.Refresh();
    const Handle<Node> badge =
        window.GetSceneNode()->Find("RightContainer/PlayerContainer/PlayerGradeContainer");
    // One picture stands for the grade, so the fourth is on and the empty one is off. The stars
    // add up instead: the third is lit and the fourth is not.
    EXPECT_TRUE(badge->Find("GradeSpriteContainer/GradeLevelSprite4")->ActiveSelf());
    EXPECT_FALSE(badge->Find("GradeSpriteContainer/GradeLevelSprite0")->ActiveSelf());
    EXPECT_TRUE(badge->Find("PlayerStarContainer/EnableStarContainer/StarSprite3")->ActiveSelf());
    EXPECT_FALSE(badge->Find("PlayerStarContainer/EnableStarContainer/StarSprite4")->ActiveSelf());
    Tap("PvpLeagueMatchUI/StartMatchButton");
    RunFor(0.5F);
    EXPECT_TRUE(Shows("A league team holds at most 6 pets."));

    // The window has to be closed first; otherwise it would still be visible from before, and the
    // last check could not tell whether the unknown type opened it.
    window.SetVisible(false);
    Settle();
    window.ShowUI("NightPvpLeagueMatchHandler");
    Settle();
    EXPECT_FALSE(window.IsVisible());
}

// The window keeps what follows the handler's type for the handler, and forgets it when it closes.
TEST_F(LeagueWindows, AnOpeningsArgumentsAreTheHandlersUntilTheWindowCloses) {
    // OnPreOpen runs while the window is opening, so reading the arguments there proves that they
    // are stored before the handler is called. `seen` is left global so that the test can read it.
    ILApp::Instance().Start(R"(
        local Noted = class("Hot.NotedMatch", IPvpLeagueMatchHandler)
        function Noted:OnPreOpen()
            local args = PvpLeagueMatchUI.Instance():GetArgs()
            seen = #args .. " " .. args[1] .. " " .. args[2].level
        end
        PvpLeagueMatchUI.Instance():RegMatchHandler("Hot.NotedMatch", Noted.New()))");
    // The type selects the handler and is not an argument itself. The two values after it are, so
    // the script notes a count of 2, then 7, then the level 30 from the table.
    Script::Run(R"(PvpLeagueMatchUI.Instance():ShowUI("Hot.NotedMatch", 7, { level = 30 }))", "test");
    Settle();
    EXPECT_EQ(Script::Global("seen").As<std::string>(), "2 7 30");
    PvpLeagueMatchUI& window = PvpLeagueMatchUI::Instance();
    ASSERT_TRUE(window.GetArgs());
    EXPECT_EQ(window.GetArgs()->front().As<int>(), 7);

    window.SetVisible(false);
    Settle();
    // Once closed there is no list at all, which scripts see as nil. An opening without arguments
    // differs from that: it has a list, and the list is empty.
    EXPECT_FALSE(window.GetArgs());
    EXPECT_TRUE(Script::Run("return PvpLeagueMatchUI.Instance():GetArgs()", "test").IsNil());
    window.ShowUI<NormalPvpLeagueMatchHandler>();
    Settle();
    ASSERT_TRUE(window.GetArgs());
    EXPECT_TRUE(window.GetArgs()->empty()) << "none given";
}

using LeagueMatchHandlers = test::WindowTest;

// Uses the plain window test, because the constructor of LeagueWindows would already have created
// the match window.
TEST_F(LeagueMatchHandlers, AScriptHandlerMakesTheMatchWindowWithoutOpeningIt) {
    ASSERT_TRUE(ILApp::Instance().Start(R"(class("Hot.EarlyMatch", IPvpLeagueMatchHandler))"));
    ASSERT_FALSE(UIMgr::Instance().IsContainUI("PvpLeagueMatchUI"));
    // The class is declared as Hot.EarlyMatch but asked for without the prefix. Creating the
    // handler object is what brings the window into being.
    ASSERT_TRUE(ILApp::Instance().CreateILObject<IPvpLeagueMatchHandler>("EarlyMatch"));
    // Asked by name, so the test doesn't touch the window itself before it is known to exist.
    EXPECT_TRUE(UIMgr::Instance().IsContainUI("PvpLeagueMatchUI"));
    EXPECT_FALSE(PvpLeagueMatchUI::Instance().IsVisible());
}

// Shared by both reward tests. RankRange is a first and last rank joined by a semicolon, and
// ItemId and ItemNumber are lists that belong together place by place. Rows may stop before the
// last column.
constexpr char kRewardColumns[] =
    "ID|RankRange|Grade=0|Diamond=0|ItemId|ItemNumber|TitleType=0|StoreCredit=0";

TEST(LeagueRankRewards, RanksBelowTheLastRewardedOneHaveTheirBandAndTheRestTheirGrade) {
    // The highest rewarded rank is a static that grows while rows load, so a larger value from an
    // earlier table would survive. From 0 it becomes 10, the end of row 4's range.
    PvpLeagueRankRewardConfig::MAX_RANK_REWARD = 0;
    test::FillTable<PvpLeagueRankRewardConfigMgr>(kRewardColumns,
                                                  {"1|0;0|1", "2|1;1", "3|2;3", "4|4;10", "5||2", "6|7|3"});
    EXPECT_EQ(PvpLeagueRankRewardConfig::MAX_RANK_REWARD, 10U);
    struct Case {
        std::uint32_t rank;
        std::uint32_t grade;
        std::uint32_t row;
    };
    // Rank 9 lies in the band 4 to 10 and gets row 4, while rank 10 is no longer below the maximum
    // and goes by its grade 2 to row 5. Rank 0 means unranked and also goes by grade, so it
    // doesn't match row 1 through its range 0;0. Grade 0 has no reward.
    for (const Case& c : {Case{3, 2, 3}, Case{9, 2, 4}, Case{10, 2, 5}, Case{11, 2, 5}, Case{0, 2, 5},
                          Case{0, 3, 6}, Case{0, 1, 1}, Case{0, 0, 0}}) {
        const Ref<PvpLeagueRankRewardConfig> row =
            PvpLeagueTool::GetPvpLeagueRankConfigByRankIndexAndGrade(c.rank, c.grade);
        // No row has the id 0, so 0 can stand for "no row found".
        EXPECT_EQ(row ? row->ID : 0, c.row) << c.rank << " " << c.grade;
    }
}

TEST_F(LeagueWindows, RankRewardRowsShowTheirBandOrGrade) {
    // Each row shows one special case: first place with a title and an empty item id, a band of a
    // single rank with an item counted 0, a real band, a missing range, and the range 0;0.
    test::FillTable<PvpLeagueRankRewardConfigMgr>(
        kRewardColumns,
        {"1|1;1|0|50|0;7001|1;3|2", "2|4;4|0|0|7001;100000|0;2", "3|11;20", "4||3", "5|0;0|2"});
    Show<PvpLeagueRewardUI>();
    const Handle<Node> grid =
        PvpLeagueRewardUI::Instance().GetSceneNode()->Find("RwdContainer/RwdScrollView/Grid");
    // The grid names its rows by 90000000 plus the config id, so row 2 is found as 90000002.
    const auto row = [&](std::uint32_t id) { return grid->Find(std::to_string(90000000 + id)); };
    EXPECT_TRUE(row(1)->Find("BgContainer/BgSprite1")->ActiveSelf());
    // First place is told by its own background picture, so its rank label is off.
    EXPECT_FALSE(row(1)->Find("RankLabel")->ActiveSelf());
    const auto band = [&](std::uint32_t id) { return row(id)->Find("RankLabel")->Get<Label>()->Text(); };
    // A band whose ends are equal shows one number rather than "4~4". Neither a missing range nor
    // 0;0 names a rank, and both show dashes.
    EXPECT_EQ(band(2), "4");
    EXPECT_TRUE(row(2)->Find("BgContainer/BgSprite4")->ActiveSelf());
    EXPECT_EQ(band(3), "11~20");
    EXPECT_EQ(band(4), "------");
    EXPECT_EQ(band(5), "------");
    // The title is its picture, the one of its level alone.
    EXPECT_TRUE(row(1)->Find("PlayerTitleContainer/TitleLevelSprite2")->ActiveSelf());
    EXPECT_FALSE(row(1)->Find("PlayerTitleContainer/TitleLevelSprite1")->ActiveSelf());
    EXPECT_FALSE(row(2)->Find("PlayerTitleContainer/TitleLevelSprite2")->ActiveSelf());
    // Diamonds and the one item with an id; the empty id is left out.
    EXPECT_TRUE(row(1)->Find("RwdItemContainer/RwdItemButton2")->ActiveSelf());
    // The 50 diamonds and item 7001 take two buttons, so the third has nothing to show.
    EXPECT_FALSE(row(1)->Find("RwdItemContainer/RwdItemButton3")->ActiveSelf());
    // The grade badge reads the row's grade as a league grade id: 0 is the empty badge, and id 3 of the
    // sample is the third step of grade 1.
    const auto badge = [&](std::uint32_t id, int picture) {
        return row(id)->Find(
            Format("PlayerGradeContainer/GradeSpriteContainer/GradeLevelSprite{0}", picture));
    };
    EXPECT_TRUE(badge(1, 0)->ActiveSelf());
    EXPECT_TRUE(badge(4, 1)->ActiveSelf());
    EXPECT_FALSE(badge(4, 3)->ActiveSelf());
    // An item counted 0 keeps its place.
    EXPECT_TRUE(row(2)->Find("RwdItemContainer/RwdItemButton2")->ActiveSelf());
    // The test has sent no rank of the player, so the window falls back to this text.
    EXPECT_EQ(TextOf("PvpLeagueRewardUI/CurRankLabel"), "Not ranked");
}

// Takes pictures of the windows one after the other. Each one is closed before the next picture
// that should not contain it; the league window stays open behind the first four.
TEST_F(LeagueWindowsGallery, Windows) {
    SyncBase(8);
    SyncSeason({{37800, 41400}, {72000, 79200}});
    SyncTeam({1, 4, 7});
    Show<PvpLeagueUI>();
    ShotAtEveryShape("pvp_league");
    ReplyStart(0);
    // Two seconds give the picture two dots instead of an empty label.
    PvpLeagueMatchWaitingUI::Instance().OnTimeEvent(eTimeEventType::eTET_Second);
    PvpLeagueMatchWaitingUI::Instance().OnTimeEvent(eTimeEventType::eTET_Second);
    ShotAtEveryShape("pvp_league_waiting");
    PvpLeagueMatchWaitingUI::Instance().SetVisible(false);
    Settle();
    MSG::MsgPvpLeagueRuleDescRes rule;
    // Semicolons separate the paragraphs, so this text fills four of them.
    rule.ruleDesc =
        "Each win brings points, each loss takes a few.;Ten points make a star.;"
        "Fights open twice a day.;The season's grade decides its rewards.";
    Receive(MSG_PVPLEAGUE_RULEDESC_RES, rule);
    Settle();
    ShotAtEveryShape("pvp_league_rules");
    PvpLeagueRuleUI::Instance().SetVisible(false);
    Settle();
    PvpTicketInfoUI::Instance().Show(Vec3(300, 300, 0));
    Settle();
    ShotAtEveryShape("pvp_ticket_info");
    // The ticket info and the league window both go before the match window opens, so that it is
    // pictured alone.
    PvpTicketInfoUI::Instance().SetVisible(false);
    PvpLeagueUI::Instance().SetVisible(false);
    Settle();
    PvpLeagueMatchUI::Instance().ShowUI(NormalPvpLeagueMatchHandler::kType);
    Settle();
    ShotAtEveryShape("pvp_league_match");
    PvpLeagueMatchUI::Instance().SetVisible(false);
    Settle();
    Show<PvpLeagueRewardUI>();
    ShotAtEveryShape("pvp_league_rank_rewards");
}

}  // namespace
}  // namespace wm
