/*
 * Feeds made-up server replies to the rank windows and reads back what they draw: rows, podium,
 * own place, bar and hints. Each Sync method of the fixture delivers one reply and lets the frames
 * settle; a test then opens a window, by OpenOn, Show or a tap, and looks up nodes by path. RankUI
 * is the tabbed window with the podium, and RankGeneralUI is the whole list opened from it. Both
 * are singletons that keep their state between steps, so tests close one before reopening it on
 * other data. The expected numbers follow from the formulas in the reply builders.
 */
#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/texture_widget.h"
#include "protocol/activity/rank.pb.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/battle/cross_player.pb.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "protocol/battle/pvp_league.pb.h"
#include "protocol/guild/guild_info.pb.h"
#include "protocol/guild/guild_rank.pb.h"
#include "protocol/system/player.pb.h"
#include "pvp/cross_league/cross_fight_type.h"
#include "pvp/grades/pvp_grade_config.h"
#include "quests/functions/function_token_type.h"
#include "sandbox/features/pet_rules.h"
#include "social/player/player_star_container.h"
#include "social/ranks/rank_bottom_container.h"
#include "social/ranks/rank_container.h"
#include "social/ranks/rank_drawing.h"
#include "social/ranks/rank_general_ui.h"
#include "social/ranks/rank_mgr.h"
#include "social/ranks/rank_top3_container.h"
#include "social/ranks/rank_ui.h"
#include "support/game/functions.h"
#include "support/game/sandbox_window_test.h"
#include "support/languages.h"
#include "support/list_rest.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

using enum eRankType;

// The grid's path has no trailing slash because the grid is looked up as a node itself. The other
// paths end in a slash so that a row index or a child's name can be appended: row 3 and
// "NameLabel" give ".../Grid/3/NameLabel".
constexpr char kWholeGrid[] = "RankGeneralUI/RankContainer/RankListContainer/RankScrollView/Grid";
constexpr char kWhole[] = "RankGeneralUI/RankContainer/RankListContainer/RankScrollView/Grid/";
constexpr char kOwnRow[] = "RankGeneralUI/RankContainer/PlayerRankContainer/RankItem/";
constexpr char kBar[] = "RankUI/BottomContainer/RankItem/";

// The builders index by (place - 1) modulo the six entries, so place 7 gets the first name again.
// The long first entry lands on the first place, where it is a test for the layout of both podium
// and top row.
constexpr const char* kNames[] = {
    "Bramblewick Thistledown-Fairweather", "Wren", "Osric", "Juniper", "Tamsin", "Halvard"};

// googletest builds a new fixture for each test, so a test may overwrite `names` freely. Only
// ListReply reads that member; the league and arena builders take kNames directly. Odd names must
// be set before SyncList, which copies them into the reply.
class RankWindow : public test::SandboxWindowTest {
protected:
    // The own row takes its name from these pushes, which is why a test can expect "Rowan Reed"
    // there although no list reply carries the player's name. The whole-list window is loaded and
    // initialised first, so it is already there when the lists arrive.
    RankWindow() {
        RankGeneralUI::Instance().CheckLoadResource();
        static_cast<BaseUI&>(RankGeneralUI::Instance()).Init();
        MSG::PlayerSelfInfoSync self;
        self.dbid = 4021;
        self.name = "Rowan Reed";
        self.roleType = 1;
        self.headImage = 3;
        self.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>();
        Receive(MSG_PLAYER_SELFINFO_SYNC, self);
        MSG::PlayerBaseInfoSync base;
        base.level = 24;
        Receive(MSG_PLAYER_BASE_INFO_SYNC, base);
    }

    // Pairs with the constructor's Init, as the window is a singleton that does not go away with
    // the fixture.
    ~RankWindow() override { static_cast<BaseUI&>(RankGeneralUI::Instance()).Release(); }

    std::vector<std::string> names{std::begin(kNames), std::end(kNames)};

    void SyncList(eRankType type, int rows, std::uint32_t ownPlace = 0) {
        Receive(MSG_RANK_RANKLIST_RES, ListReply(type, rows, ownPlace));
        Settle();
    }

    // Builds the reply without sending it, so a test can deliver it without the settling that
    // SyncList adds. Values fall with the place: place 1 gets 49000, place 2 gets 48000, place 4
    // gets 46000. Levels are 40 minus the place and stay positive only in lists of fewer than 40
    // rows. An `ownPlace` of 0 stands for a player outside the list, while the own value is 12345
    // either way.
    MSG::MsgRankRankListRes ListReply(eRankType type, int rows, std::uint32_t ownPlace = 0) {
        MSG::MsgRankRankListRes reply;
        reply.rankType = static_cast<std::uint32_t>(type);
        for (int place = 1; place <= rows; ++place) {
            const auto row = MakeRef<MSG::MsgRankItem>();
            row->rankIndex = static_cast<std::uint32_t>(place);
            row->playerId = 9000 + place;
            row->playerName = names[static_cast<std::size_t>(place - 1) % names.size()];
            row->playerLv = 40 - place;
            row->valueNumber = 50000 - 1000 * place;
            row->playerHead = place % 4 + 1;
            row->roleType = place % 2 + 1;
            row->avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>();
            // `%` and `*` bind alike, from left to right, so this is (place % 3) * 3 + 1: places
            // 1, 2 and 3 give 4, 7 and 1, and place 4 starts over with 4.
            row->petInfo = sandbox::MakePet(server, place % 3 * 3 + 1, 20);
            reply.rankItemList.push_back(row);
        }
        reply.playerRankIndex = ownPlace;
        reply.playerRankValue = 12345;
        return reply;
    }

    // The place is the position in `ids`, and the names come from the place, not from the id: ids
    // {7, 9} give "Guild 1" and "Guild 2". Tests can thus choose ids for their bits alone. An
    // `ownPlace` of 0 means that the player has no guild of their own in the list.
    void SyncGuilds(List<std::uint64_t> ids, std::uint32_t ownPlace) {
        MSG::MsgConsortiaRankListRes reply;
        reply.page = 1;
        std::uint32_t place = 1;
        for (const std::uint64_t id : ids) {
            const auto row = MakeRef<MSG::MsgConsortiaRankItem>();
            row->consortiaId = id;
            row->rankIndex = place++;
            row->baseInfo = MakeRef<MSG::MsgConsortiaBaseInfo>();
            row->baseInfo->name = "Guild " + std::to_string(row->rankIndex);
            row->baseInfo->chairmanName = "Chair " + std::to_string(row->rankIndex);
            row->baseInfo->consortiaLv = 3;
            row->chairmanMemberInfo = MakeRef<MSG::MsgConsortiaMemberItemInfo>();
            reply.rankItemList.push_back(row);
        }
        reply.playerConsortiaRankIndex = ownPlace;
        Receive(MSG_CONSORTIA_RANKLIST_RES, reply);
        Settle();
    }

    /// A row of the arena's or the league's list: both records name their player the same way.
    template <class Row>
    Ref<Row> RankedPlayer(int place, std::uint64_t firstId) {
        // `firstId` keeps the players of the lists apart: arena ids start at 9101 and league ids
        // at 9201, while ListReply counts from 9001. The score is left to the caller because the
        // two records name that field differently.
        const auto row = MakeRef<Row>();
        row->userId = firstId + place;
        row->name = kNames[(place - 1) % std::size(kNames)];
        row->lv = 40 - place;
        row->rankIndex = static_cast<std::uint32_t>(place);
        row->roleType = place % 2 + 1;
        row->avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>();
        row->petInfo = sandbox::MakePet(server, place % 3 * 3 + 1, 20);
        return row;
    }

    // The function is opened before the reply goes in, since a list whose tab is locked does not
    // take the window there. Points fall by 20 a place: 140, 120, 100, reaching 0 at place 8.
    void SyncLeague(int rows) {
        test::OpenFunctions({eFunctionTokenType::eFTT_PvpLeague});
        MSG::MsgPvpLeagueRankListRes reply;
        for (int place = 1; place <= rows; ++place) {
            const auto row = RankedPlayer<MSG::MsgPvpLeagueRankItem>(place, 9200);
            row->point = 160 - 20 * place;
            reply.msgRankItems.push_back(row);
        }
        Receive(MSG_PVPLEAGUE_RANKLIST_RES, reply);
        Settle();
    }

    // This record nests the player inside `serverPlayerInfo` and holds pets as a list, so
    // RankedPlayer cannot fill it. The first three places get 860, 820 and 780 points.
    void SyncFarLeague(int rows) {
        test::OpenFunctions({eFunctionTokenType::eFTT_CrossServPvp});
        MSG::MsgCrossPvpLeagueRankRes reply;
        reply.crossFightType = cCrossFightType::eCFT_NormalPvp;
        for (int place = 1; place <= rows; ++place) {
            const auto row = MakeRef<MSG::MsgCrossServerRankPlayerInfo>();
            row->rankIndex = static_cast<std::uint32_t>(place);
            row->pvpPoint = 900 - 40 * place;
            row->serverPlayerInfo = MakeRef<MSG::MsgCrossServerPlayerInfo>();
            row->serverPlayerInfo->playerId = 9300 + place;
            row->serverPlayerInfo->name = kNames[(place - 1) % std::size(kNames)];
            row->serverPlayerInfo->lv = 40 - place;
            row->serverPlayerInfo->roleType = place % 2 + 1;
            row->serverPlayerInfo->avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>();
            row->serverPlayerInfo->petInfo.push_back(sandbox::MakePet(server, place % 3 * 3 + 1, 20));
            reply.rankPlayerInfo.push_back(row);
        }
        Receive(MSG_CROSSPVPLEAGUE_RANK_RES, reply);
        Settle();
    }

    // With `arenaOpen` false the function is merely not opened; one opened earlier in the test
    // stays open. Points run 1950, 1900, 1850.
    void SyncArena(int rows, bool arenaOpen = true) {
        if (arenaOpen) {
            test::OpenFunctions({eFunctionTokenType::eFTT_ArenaLeague});
        }
        MSG::MsgArenaRankListRes reply;
        for (int place = 1; place <= rows; ++place) {
            const auto row = RankedPlayer<MSG::MsgArenaRankItem>(place, 9100);
            row->arenaPoint = 2000 - 50 * place;
            reply.msgRanItems.push_back(row);
        }
        Receive(MSG_ARENA_RANK_LIST_RES, reply);
        Settle();
    }

    void OpenOn(eRankType type) {
        RankUI::Instance().ShowNativeByTab(type);
        Settle();
    }

    // `row` counts from 0 while places count from 1, so row 3 is place 4.
    std::string RowText(int row, std::string_view part) const {
        return TextOf(std::string(kWhole) + std::to_string(row) + "/" + std::string(part));
    }

    /// Across the GUI's world, the middle of what a label prints, wherever its text is aligned.
    float PrintedMiddle(const std::string& path) const {
        // The carets before the first and after the last character bound the printed text, and
        // their mean is its middle: carets at x 10 and 50 give 30, even if the label's box is far
        // wider. This holds for text on a single line. TransformPoint then takes the point out of
        // the label's own space, so labels under different parents can be compared.
        const Handle<Label> label = Get<Label>(path);
        const Vec2 first = label->CaretPosition(0);
        const Vec2 last = label->CaretPosition(label->CharacterCount());
        return label->GetNode()->TransformPoint(Vec3((first + last) * 0.5F, 0)).x;
    }
};

using RankWindowGallery = RankWindow;

// The same arena list arrives twice, first with the function closed, then open, so the function
// alone makes the difference. The order matters, as nothing here closes the arena again.
TEST_F(RankWindow, AListOfAnotherTypeTakesTheWindowToItsTabUnlessThatTabIsLocked) {
    OpenOn(eRT_FightPower);
    SyncArena(3, false);
    EXPECT_EQ(RankUI::Instance().GetRankType(), eRT_FightPower);
    const auto hints = HintsUI::Instance().GetSceneNode()->GetAllInChildren<Label>(false);
    ASSERT_FALSE(hints.empty());
    EXPECT_EQ(hints.back()->Text(), MsgCfgTool::GetMessage("RankUI_2"));

    SyncArena(3);
    EXPECT_EQ(RankUI::Instance().GetRankType(), eRT_ArenaPvp);
    EXPECT_TRUE(IsShown("RankUI/Top3Container/Top1Container/InfoBody"));
    Tap("RankUI/TabContainer/TabGrid/Tab2Button");
    SyncList(eRT_FightPower, 5);
    EXPECT_EQ(RankUI::Instance().GetRankType(), eRT_FightPower);
}

// The row count follows the latest reply, 2 and then 6, while the type stays the one the window
// was opened with. After such a delivery GetRankType does not tell which list the rows came from.
TEST_F(RankWindow, TheWholeListRedrawsWithAnyListThatArrivesAndKeepsItsType) {
    OpenOn(eRT_PetDex);
    SyncList(eRT_PetDex, 2);
    Tap("RankUI/Top3Container/RankGeneralButton");
    Settle();
    EXPECT_EQ(RankGeneralUI::Instance().GetRankContainer().GetRowCount(), 2);
    SyncList(eRT_FightPower, 6);
    EXPECT_EQ(RankGeneralUI::Instance().GetRankContainer().GetRowCount(), 6);
    EXPECT_EQ(RankGeneralUI::Instance().GetRankType(), eRT_PetDex);
}

// Rows 0 to 2 are the medal places, and row 3 is the first to print its number. The markup in the
// name has to appear letter for letter instead of turning the text bold.
TEST_F(RankWindow, RowsWearMedalsOrNumbersAndShowNamesAsTheyAre) {
    names[2] = "[b]Osric[/b]";
    SyncList(eRT_FightPower, 5, 0);
    RankGeneralUI::Instance().Show(eRT_FightPower);
    Settle();
    const auto medal = Find(std::string(kWhole) + "0/RankWidget/RankSprite")->Get<Sprite>();
    EXPECT_EQ(medal->SpriteName(), "RankUI_Head1_Bg3");
    EXPECT_TRUE(IsShown(std::string(kWhole) + "2/RankWidget/RankSprite"));
    EXPECT_FALSE(IsShown(std::string(kWhole) + "3/RankWidget/RankSprite"));
    EXPECT_EQ(RowText(3, "RankWidget/RankLabel"), "4");
    EXPECT_EQ(RowText(2, "NameLabel"), "[b]Osric[/b]");
    EXPECT_EQ(RowText(1, "ValueBody/Value"), "48000");
    // An own place of 0 prints as dashes, not as a number.
    EXPECT_EQ(TextOf(std::string(kOwnRow) + "RankWidget/RankLabel"), "----");
    EXPECT_EQ(TextOf(std::string(kOwnRow) + "NameLabel"), "Rowan Reed");
}

// The first half puts a medal on the own row with place 3, so that the second half would reveal it
// if it were left over from the other list.
TEST_F(RankWindow, WithoutItsOwnGuildTheOwnRowShowsNoPlaceOfAnotherList) {
    SyncList(eRT_FightPower, 5, 3);
    RankGeneralUI::Instance().Show(eRT_FightPower);
    Settle();
    EXPECT_TRUE(IsShown(std::string(kOwnRow) + "RankWidget/RankSprite"));
    RankGeneralUI::Instance().SetVisible(false);
    Settle();

    SyncGuilds({1, 2}, 0);
    RankGeneralUI::Instance().Show(eRT_Consortia);
    Settle();
    EXPECT_FALSE(IsShown(std::string(kOwnRow) + "RankWidget/RankSprite"));
    EXPECT_EQ(TextOf(std::string(kOwnRow) + "RankWidget/RankLabel"), "----");
    EXPECT_EQ(TextOf(std::string(kOwnRow) + "NameLabel"), "");
    // In the guild list LvLabel holds the chairman's name, not a level; row 1 is place 2, hence
    // "Chair 2".
    EXPECT_EQ(RowText(1, "LvLabel"), "Chair 2");
}

// A place of 0 hides only the place: the own value of 12345 still shows. On the guild tab of a
// player without a guild, name and points are both off and a sentence stands in for them.
TEST_F(RankWindow, TheBarShowsTheOwnPlaceOrDashesAndNoArenaPointsBeforeTheArenaSpeaks) {
    SyncList(eRT_FightPower, 3, 0);
    OpenOn(eRT_FightPower);
    EXPECT_EQ(TextOf(std::string(kBar) + "RankLabel"), "----");
    EXPECT_EQ(TextOf(std::string(kBar) + "Prestige/PrestigeLabel"), "12345");
    SyncGuilds({1}, 0);
    OpenOn(eRT_Consortia);
    EXPECT_FALSE(IsShown(std::string(kBar) + "PlayerNameLabel"));
    EXPECT_TRUE(Shows("You have not joined a guild yet."));
    EXPECT_FALSE(IsShown(std::string(kBar) + "Prestige"));
}

// A place switches between two bodies, so the check on place 3 needs both halves: InfoBody off and
// EmptyBody on.
TEST_F(RankWindow, ThePodiumFillsTheTakenPlacesAndLeavesTheOthersEmpty) {
    SyncList(eRT_FightPower, 2);
    OpenOn(eRT_FightPower);
    EXPECT_TRUE(IsShown("RankUI/Top3Container/Top2Container/InfoBody"));
    EXPECT_FALSE(IsShown("RankUI/Top3Container/Top3Container/InfoBody"));
    EXPECT_TRUE(IsShown("RankUI/Top3Container/Top3Container/EmptyBody"));
    EXPECT_EQ(TextOf("RankUI/Top3Container/Top1Container/InfoBody/ValueBody/ValueLabel"), "49000");
}

// The podium dresses its leaders over the frames before the window shows; the first frame that shows it has
// each leader the latest list put there, and a place that list left empty keeps no model of the list before.
TEST_F(RankWindow, TheFirstFrameThatShowsThePodiumShowsEveryLeaderOfTheLatestList) {
    // A texture on the widget stands for a drawn model; this sees whether there is one, not whose
    // it is.
    const auto hasModel = [this](int place) {
        return static_cast<bool>(
            Find(Format("RankUI/Top3Container/Top{0}Container/InfoBody/PlayerTexture", place))
                ->Get<TextureWidget>()
                ->GetTexture());
    };
    // The pass with 3 shows that all places get filled. In the pass with 2 the podium is first
    // given three leaders and then, before it shows, only two, so place 3 must not keep a model
    // from the earlier list.
    for (const int leaders : {3, 2}) {
        SCOPED_TRACE(leaders);
        SyncList(eRT_FightPower, 3);
        RankUI::Instance().ShowNativeByTab(eRT_FightPower);
        // Receive is called directly because SyncList would settle and run past the first visible
        // frame, the one this test is about.
        Receive(MSG_RANK_RANKLIST_RES, ListReply(eRT_FightPower, leaders));
        while (!IsShown("RankUI/Top3Container")) {
            Step();
        }
        // It comes on at the end of a frame, and the next one draws it.
        Step();
        for (int place = 1; place <= RankTop3Container::kPlaces; ++place) {
            EXPECT_EQ(hasModel(place), place <= leaders) << place;
        }
        RankUI::Instance().SetVisible(false);
        Settle();
    }
}

// The second id is 4294967303, whose low 32 bits are also 7, so rows keyed by a 32-bit id would
// merge the two guilds and leave only two. The 1 is widened before the shift because shifting a
// 32-bit int by 32 is undefined.
TEST_F(RankWindow, GuildsWhoseIdsShareTheirLowHalfAreTwoRows) {
    SyncGuilds({7, (std::uint64_t{1} << 32) + 7, 9}, 2);
    RankGeneralUI::Instance().CheckLoadResource();
    // The container is refreshed straight from the module's data, without opening the window on
    // the guild type.
    RankGeneralUI::Instance().GetConsortiaRankContainer().Refresh(
        RankMgr::Instance().GetRankModule(eRT_Consortia));
    Settle();
    const Handle<Node> grid = RankGeneralUI::Instance().GetSceneNode()->Find(
        "ConsortiaRankContainer/RankListContainer/RankScrollView/Grid");
    EXPECT_EQ(grid->ChildCount(), 3);
}

TEST_F(RankWindow, TheGuildListComesToRestWithItsTopRowAtTheTop) {
    SyncGuilds({1, 2, 3, 4, 5, 6, 7}, 0);
    RankGeneralUI::Instance().CheckLoadResource();
    RankGeneralUI::Instance().GetConsortiaRankContainer().Refresh(
        RankMgr::Instance().GetRankModule(eRT_Consortia));
    // The run gives the scroll view time to stop moving, as only its resting position is checked.
    RunFor(1);
    const Handle<Node> view = RankGeneralUI::Instance().GetSceneNode()->Find(
        "ConsortiaRankContainer/RankListContainer/RankScrollView");
    EXPECT_TRUE(test::ListBeginsAtItsStart(*view->Get<ScrollView>(), *view->Find("Grid")));
}

// While the grade table is loaded, 157 points find a grade and the icon comes on. After Clear
// nothing can match, and the same call must switch off icon, name and stars. Without the first
// check, an icon that had been off all along would pass.
TEST_F(RankWindow, LeaguePointsThatNoGradeFitsHideTheGrade) {
    RankUI::Instance().CheckLoadResource();
    const Handle<Node> league = Find(std::string(kBar) + "PvpLeagueBody");
    PlayerStarContainer stars(league->Find("PlayerStarContainer"));
    const auto icon = league->Find("Icon")->Get<Sprite>();
    const auto name = league->Find("Name")->Get<Sprite>();
    RankDrawing::ShowLeagueGrade(157, icon, name, stars);
    EXPECT_TRUE(icon->GetNode()->ActiveSelf());

    PvpLeagueGradeConfigMgr::Instance().Clear();
    RankDrawing::ShowLeagueGrade(157, icon, name, stars);
    EXPECT_FALSE(icon->GetNode()->ActiveSelf());
    EXPECT_FALSE(name->GetNode()->ActiveSelf());
    EXPECT_FALSE(league->Find("PlayerStarContainer")->ActiveSelf());
}

// The long list is drawn first, which leaves five rows too many for the short one. Spare rows may
// stay in the grid as long as they are off, hence the count of active children. 46000 belongs to
// the old fourth place, the first row beyond the new three.
TEST_F(RankWindow, AShorterListLeavesNoRowOfTheLongerOneBefore) {
    SyncList(eRT_FightPower, 8);
    OpenOn(eRT_FightPower);
    Tap("RankUI/Top3Container/RankGeneralButton");
    Settle();
    RankGeneralUI::Instance().SetVisible(false);
    SyncLeague(3);
    Tap("RankUI/TabContainer/TabGrid/Tab6Button");
    Tap("RankUI/Top3Container/RankGeneralButton");
    Settle();
    int shown = 0;
    for (const Handle<Node>& row : Find(kWholeGrid)->Children()) {
        shown += row->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 3);
    EXPECT_FALSE(Shows("46000"));
}

TEST_F(RankWindow, ThePodiumTitlesArenaPointsLeftOfTheirValue) {
    SyncArena(3);
    OpenOn(eRT_ArenaPvp);
    const std::string body = "RankUI/Top3Container/Top1Container/InfoBody/ValueBody/";
    EXPECT_EQ(TextOf(body + "ValueNameLabel"), "Points");
    EXPECT_EQ(TextOf(body + "ValueLabel"), "1950");
    // The title's right edge may touch the value's left edge but not pass it.
    EXPECT_LE(Find(body + "ValueNameLabel")->Get<Label>()->WorldRect().max.x,
              Find(body + "ValueLabel")->Get<Label>()->WorldRect().min.x);
}

// The alias names the same fixture class, yet googletest files these tests under a suite of their
// own, so a filter can pick the picture tests or leave them out. One row is built for each name,
// so the modulo in ListReply repeats none.
TEST_F(RankWindowGallery, NamesInEveryLanguage) {
    names.clear();
    for (const test::SpokenLine& spoken : test::kEveryLanguage) {
        names.emplace_back(spoken.name);
    }
    SyncList(eRT_FightPower, static_cast<int>(names.size()), 5);
    OpenOn(eRT_FightPower);
    Tap("RankUI/Top3Container/RankGeneralButton");
    Settle();
    Shot("rank_languages");
}

TEST_F(RankWindowGallery, Window) {
    SyncList(eRT_FightPower, 8, 5);
    OpenOn(eRT_FightPower);
    RunFor(1);
    ShotAtEveryShape("rank");
    Tap("RankUI/Top3Container/RankGeneralButton");
    Settle();
    const float title = PrintedMiddle("RankGeneralUI/RankContainer/RankListContainer/TitleBody/TitleLabel4");
    // The three rows differ beside the value: row 0 wears a medal, row 3 prints its number, and
    // the last is the own row, outside the grid. Each value must still be centred under the title
    // to within 1 unit.
    for (const std::string row :
         {std::string(kWhole) + "0/", std::string(kWhole) + "3/", std::string(kOwnRow)}) {
        EXPECT_NEAR(PrintedMiddle(row + "ValueBody/Value"), title, 1) << row << ": the value under its title";
    }
    ShotAtEveryShape("rank_whole");
    // The whole list is closed before the next tab is tapped, because the tabs belong to the other
    // window.
    RankGeneralUI::Instance().SetVisible(false);
    SyncGuilds({11, 12}, 0);
    Tap("RankUI/TabContainer/TabGrid/Tab4Button");
    Settle();
    ShotAtEveryShape("rank_guilds");
    SyncArena(3);
    Tap("RankUI/TabContainer/TabGrid/Tab7Button");
    Settle();
    ShotAtEveryShape("rank_arena");
    SyncLeague(3);
    Tap("RankUI/TabContainer/TabGrid/Tab6Button");
    Settle();
    ShotAtEveryShape("rank_league");
    Tap("RankUI/Top3Container/RankGeneralButton");
    Settle();
    ShotAtEveryShape("rank_whole_league");
    RankGeneralUI::Instance().SetVisible(false);
    SyncFarLeague(3);
    Tap("RankUI/TabContainer/TabGrid/Tab5Button");
    Settle();
    ShotAtEveryShape("rank_far_league");
}

}  // namespace
}  // namespace wm
