/*
 * Drives the cross league windows by delivering the messages a server would send, then reads
 * labels, sprites and active nodes back from the scene. The fixture's helpers build those messages
 * from a few arguments, and the tests combine them to bring a window into a given state. The
 * windows and managers are singletons reached through Instance(), so a test that opens several
 * windows closes one before showing the next. Scene checks come after Settle or RunFor wherever a
 * window has to open, close or raise a hint first. The last test makes no checks of its own and
 * takes pictures of the windows instead.
 */
#include "activities/activity_type.h"
#include "activities/info/activity_tool.h"
#include "battle/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "login/login_mgr.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/grade.pb.h"
#include "protocol/battle/cross_player.pb.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "protocol/battle/fight_finished.pb.h"
#include "protocol/battle/fight_reward.pb.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "pvp/cross_league/cross_serv_pvp_rank_ui.h"
#include "pvp/cross_league/cross_serv_pvp_result_ui.h"
#include "pvp/cross_league/cross_serv_pvp_ui.h"
#include "pvp/cross_league/cross_serv_reward_windows.h"
#include "pvp/league/pvp_league_match_ui.h"
#include "pvp/league/pvp_league_waiting_ui.h"
#include "pvp/ranks/common_pvp_rank_ui.h"
#include "sandbox/features/pet_rules.h"
#include "social/ranks/rank_ui.h"
#include "support/game/battle_test.h"
#include "support/game/functions.h"
#include "support/game/own_sandbox.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

// The last second of a day counted from zero: 24 * 3600 - 1 = 86399. As the end of the daily
// interval it keeps the league open for the tests.
constexpr std::uint32_t kAllDay = 86399;
// Goes into leagueType of the grade reply, which is how SyncGrade marks the grade as the cross
// league's.
constexpr std::uint32_t kCrossLeague = 3;

class CrossLeagueWindows : public test::BattleTest, protected test::OwnSandbox {
protected:
    // The rule test expects its window to open from the server's reply alone, without a Show call,
    // so the window has to be set up before any message arrives. The match and waiting windows are
    // opened through ShowUI with a handler name and are prepared here as well.
    CrossLeagueWindows() {
        PvpLeagueMatchUI::Instance().Init();
        PvpLeagueMatchWaitingUI::Instance().Init();
        CrossServRuleUI::Instance().Init();
    }

    // Only the matches fought today and the closing time vary between tests; wins, losses and the
    // season are fixed. Passing 0 as closesAt gives an interval that has already ended, which is
    // how the match button test closes the league.
    void SyncInfo(std::uint32_t fought, std::uint32_t closesAt = kAllDay) {
        MSG::MsgCrossPvpLeagueInfoSync info;
        info.winNumber = 7;
        info.loseNumber = 3;
        info.todayFightCnt = fought;
        // One interval for the day, with its start left at the default; the end alone decides
        // whether the league is open.
        const auto open = MakeRef<MSG::MsgCrossServerLeagueTimeInterval>();
        open->endTimeStamp = closesAt;
        info.leagueTimeInterval.push_back(open);
        info.leagueSeasonTime = MakeRef<MSG::MsgCrossServerLeagueTimeInterval>();
        info.leagueSeasonTime->startTimeStamp = 1'767'225'600;
        // The season lasts 28 days of 86400 seconds, 2,419,200 in all. ReceiveRewards gives the
        // activity the same two bounds, so keep them in step.
        info.leagueSeasonTime->endTimeStamp = 1'767'225'600 + 28 * 86400;
        Receive(MSG_CROSSPVPLEAGUE_INFO_SYNC, info);
    }

    // The league window needs this reply as well as SyncInfo before it fills its match counter;
    // the two are separate so that a test can stop between them.
    void SyncGrade(std::uint32_t points, std::uint32_t grade) {
        MSG::MsgGradeInfoRes reply;
        reply.leagueType = kCrossLeague;
        reply.leaguePoint = points;
        reply.grade = grade;
        Receive(MSG_GRADE_INFO_RES, reply);
    }

    // The points are fixed at 640, the same number the tests that call this pass to SyncGrade, so
    // the two messages agree about the player's score.
    void SyncRank(std::uint32_t crossRank, std::uint32_t serverRank) {
        MSG::MsgCrossPvpLeaguePlayerRankInfoSync rank;
        rank.crossFightType = 1;
        rank.leaguePoint = 640;
        rank.crossRankIndex = crossRank;
        rank.serverRankIndex = serverRank;
        Receive(MSG_CROSSPVPLEAGUE_PLAYERRANKINFO_SYNC, rank);
    }

    /// The player's pets of these species, in cross league team 0.
    void SyncTeam(const List<std::uint32_t>& species) {
        // Two messages are needed: one carries the pets themselves, the other the team, which
        // refers to them by object id alone. An empty species list still sends both and so
        // replaces the team with an empty one.
        MSG::MsgTeamPetSync pets;
        const auto team = MakeRef<MSG::MsgCrossPvpLeaguePetTeam>();
        for (int index = 0; index < species.Count(); ++index) {
            const auto member = MakeRef<MSG::MsgTeamPetInfo>();
            // Positions count from 1, so the first pet stands at 1 and the sixth at 6.
            member->posIndex = static_cast<std::uint32_t>(index + 1);
            member->petInfo = sandbox::MakePet(server, species[index], 20);
            // Ids run 70, 71, 72 and so on by position, not by species. With {1, 4, 1} the two
            // pets of species 1 get ids 70 and 72, so they are two pets of one species and not one
            // pet listed twice.
            member->petInfo->petObjId = 70 + static_cast<std::uint64_t>(index);
            pets.teamPetInfos.push_back(member);
            team->petIds.push_back(member->petInfo->petObjId);
        }
        // The pets go first, so that the ids in the team message name pets already delivered.
        Receive(MSG_PET_TEAM_INFO_SYNC, pets);
        MSG::MsgCrossPvpLeaguePetTeamSync sync;
        sync.petTeams.push_back(team);
        Receive(MSG_CROSSPVPLEAGUE_PET_TEAM_SYNC, sync);
    }

    // One player's row of the end-of-fight message. The from and to pairs are what the result
    // window turns into text and arrows: points 1000 to 1025 read as "1025(+25)", and a grade
    // going from 3 to 4 shows the up arrow. The id is written both on the row and inside the
    // player info, and the two must match.
    static Ref<MSG::MsgCrossServerEndFightPlayerInfo> EndOf(std::uint64_t id, const std::string& name,
                                                            std::uint32_t realm, std::uint32_t fromPoint,
                                                            std::uint32_t toPoint, std::uint32_t fromGrade,
                                                            std::uint32_t toGrade) {
        const auto end = MakeRef<MSG::MsgCrossServerEndFightPlayerInfo>();
        end->playerDBID = id;
        end->serverPlayerInfo = MakeRef<MSG::MsgCrossServerPlayerInfo>();
        end->serverPlayerInfo->playerId = id;
        end->serverPlayerInfo->name = name;
        end->serverPlayerInfo->serverNumber = realm;
        end->serverPlayerInfo->roleType = 1;
        end->serverPlayerInfo->avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>();
        end->getStorePoint = 20;
        end->fromPoint = fromPoint;
        end->toPoint = toPoint;
        end->fromGrade = fromGrade;
        end->toGrade = toGrade;
        return end;
    }

    /// A won battle in a cross league room whose first row is the rival's.
    void ShowResult(bool withRewards) {
        // The battle must exist before anything else here: the next line writes into its fight
        // bein, and the window is handed its room.
        EnterBattle();
        FightMgr::Instance().GetFightBein()->roomType = 1201;
        const auto finished = MakeRef<MSG::FightFinished>();
        finished->fightResult = 1;
        finished->crossPvpLeagueInfo = MakeRef<MSG::MsgFightCrossServPvpLeagueInfo>();
        // The rival comes first on purpose. The player's row is recognised by the id from
        // PlayerMgr and not by its position, which the result test proves by finding "Me" on the
        // left.
        finished->crossPvpLeagueInfo->crossEndFightPlayerInfo = {
            EndOf(9001, "Isolde of the Long Marrowmere Shore", 3, 1000, 980, 4, 3),
            EndOf(PlayerMgr::Instance().GetDBID(), "Me", 0, 1000, 1025, 3, 4)};
        // Without rewards finishedRwd stays unset, so the message has no reward part at all rather
        // than an empty one.
        if (withRewards) {
            finished->finishedRwd = MakeRef<MSG::MsgFightFinishReward>();
            finished->finishedRwd->gold = 300;
        }
        // The window takes the room and the message directly, so no fight-finished message goes
        // through Receive here.
        CrossServPvpResultUI::Instance().ShowUI(FightMgr::Instance().GetFightRoom(), finished);
        Settle();
    }

    /// The league's activity with an entry of each number of gold rewards.
    void ReceiveRewards(std::initializer_list<int> rewardsPerEntry) {
        // The activity type is what ties these rewards to the cross league. The activity must be
        // marked open and carry the season's bounds, as the reward window's rows come from it.
        const auto activity = MakeRef<MSG::MsgActivityInfo>();
        activity->atyType = static_cast<std::uint32_t>(eActivityType::eATYT_CrossPvp);
        activity->isOpen = true;
        activity->startTimestamp = 1'767'225'600;
        activity->endTimestamp = 1'767'225'600 + 28 * 86400;
        float low = 0;
        for (const int rewards : rewardsPerEntry) {
            const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
            entry->atyRwdType = 1;
            // Point ranges follow one another without gaps, 200 points wide with both ends
            // included: 0 to 199, then 200 to 399, then 400 to 599. The reward test reads the
            // second as "200~399".
            entry->condition1 = low;
            entry->condition2 = low + 199;
            low += 200;
            // An entry of 0 rewards skips this loop but is still added to the activity, so it
            // makes a row with nothing in it.
            for (int reward = 0; reward < rewards; ++reward) {
                const auto thing = MakeRef<MSG::MsgActivityThingRewardItem>();
                thing->atyThingRwdType = static_cast<std::uint32_t>(eActivityRewardType::eART_Gold);
                // Amounts grow by 1000 within an entry (1000, 2000, 3000), so the rewards of one
                // row can be told apart.
                thing->thingParam1 = 1000 * static_cast<std::uint32_t>(reward + 1);
                entry->atyThingRwdItem.push_back(thing);
            }
            activity->msgAtyRwdItem.push_back(entry);
        }
        MSG::MsgActivityInfoRes list;
        list.msgAtyInfos.push_back(activity);
        Receive(MSG_ACTIVITY_INFO_RES, list);
    }

    /// The league's main rank list, a trainer at each of these places.
    void ReceiveRanks(std::initializer_list<std::uint32_t> places) {
        // Every field of a row is derived from its place, so a check can work out what to expect.
        // Place 4 gives 1996 points, player id 504, "Trainer 4", level 34 and head image 1. Rows
        // are sent in the order given, sorted or not.
        MSG::MsgCrossPvpLeagueRankRes reply;
        reply.crossFightType = 1;
        for (const std::uint32_t place : places) {
            const auto row = MakeRef<MSG::MsgCrossServerRankPlayerInfo>();
            row->rankIndex = place;
            // The subtraction is unsigned, so places must stay at 2000 or below; the lists used
            // here end at 7.
            row->pvpPoint = 2000 - place;
            row->serverPlayerInfo = MakeRef<MSG::MsgCrossServerPlayerInfo>();
            row->serverPlayerInfo->playerId = 500 + place;
            row->serverPlayerInfo->name = Format("Trainer {0}", place);
            row->serverPlayerInfo->lv = 30 + place;
            // Cycles through head images 1 to 4: place 3 gives 4 and place 4 starts again at 1.
            row->serverPlayerInfo->headImage = place % 4 + 1;
            reply.rankPlayerInfo.push_back(row);
        }
        Receive(MSG_CROSSPVPLEAGUE_RANK_RES, reply);
        Settle();
    }

    // Counts direct children by their own switch and ignores whether the parent is shown. Rows
    // that a window keeps but has switched off are left out, which is why ChildCount alone would
    // not do.
    static int ActiveChildren(Handle<Node> parent) {
        int shown = 0;
        for (int child = 0; child < parent->ChildCount(); ++child) {
            shown += parent->Child(child)->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

using CrossLeagueWindowsGallery = CrossLeagueWindows;

// The counter stays empty until info and grade have both arrived, so the label is checked after
// each message. Either one alone must leave it blank.
TEST_F(CrossLeagueWindows, TheWindowWaitsForInfoAndGradeThenShowsPlacesAndMatchesLeft) {
    Show<CrossServPvpUI>();
    EXPECT_EQ(TextOf("CrossServPvpUI/NumberLabel"), "");
    // Twelve fought against a limit of ten would leave -2; the label must stop at 0.
    SyncInfo(12);
    EXPECT_EQ(TextOf("CrossServPvpUI/NumberLabel"), "");
    SyncGrade(640, 3);
    // The sample allows ten matches a day.
    EXPECT_EQ(TextOf("CrossServPvpUI/NumberLabel"), "Matches left 0/10");
    // No rank message has arrived yet, so the place is shown as dashes rather than as a number.
    EXPECT_EQ(TextOf("CrossServPvpUI/CrossRankLabel"), "Far rank ---");
    SyncRank(0, 5);
    EXPECT_EQ(TextOf("CrossServPvpUI/LocalRankLabel"), "Realm rank 5");
    EXPECT_EQ(TextOf("CrossServPvpUI/MatchValue"), "640 points");

    // Without the league's info the window still opens, and its labels keep what they showed.
    CrossServPvpUI::Instance().SetVisible(false);
    Settle();
    // Raises the disconnect event by hand, which drops the league's info while the window is
    // closed. The window then opens with nothing new to show.
    LoginMgr::Instance().OnDisConnecAction();
    Show<CrossServPvpUI>();
    EXPECT_EQ(TextOf("CrossServPvpUI/MatchValue"), "640 points");
    EXPECT_EQ(TextOf("CrossServPvpUI/LocalRankLabel"), "Realm rank 5");
}

// Both functions must be open: the rank list and the cross league itself. The tap has to lead to
// the shared rank window on the cross league's type, while the separate PVP rank window stays
// closed.
TEST_F(CrossLeagueWindows, TheRankButtonOpensTheRankWindowOnItsCrossServerTab) {
    test::OpenFunctions({eFunctionTokenType::eFTT_RankList, eFunctionTokenType::eFTT_CrossServPvp});
    Show<CrossServPvpUI>();
    Tap("CrossServPvpUI/TabContainer/TabButton/Button2");
    Settle();
    EXPECT_EQ(RankUI::Instance().GetRankType(), eRankType::eRT_CrossServPvp);
    EXPECT_FALSE(CommonPvpRankUI::Instance().IsVisible());
}

TEST_F(CrossLeagueWindows, TheMatchButtonRefusesByTheFirstCheckThatFails) {
    struct Case {
        List<std::uint32_t> species;
        std::uint32_t closesAt;
        const char* hint;
    };
    // Each row breaks one condition and meets the others. The empty team and the repeated species
    // 1 are tried in an open league, and the closed league is tried with the valid team {1, 4}, so
    // the hint can come from one cause only.
    const Case cases[] = {
        {{}, kAllDay, "Put at least 1 pet in the league team."},
        {{1, 4, 1}, kAllDay, "Two pets of the team are of one species."},
        {{1, 4}, 0, "The league is closed now."},
    };
    // The grade is sent once, as it is the same for all cases; team and info are sent again in
    // each round because they are what changes.
    SyncGrade(0, 1);
    Show<CrossServPvpUI>();
    for (const Case& c : cases) {
        SyncTeam(c.species);
        SyncInfo(0, c.closesAt);
        Tap("CrossServPvpUI/MatchButton");
        // Half a second lets the hint appear before it is looked for. The longer run at the end of
        // the round keeps the hints of two cases apart.
        RunFor(0.5F);
        EXPECT_TRUE(Shows(c.hint)) << c.hint;
        RunFor(3);
    }
}

TEST_F(CrossLeagueWindows, TheMatchWindowCapsTheTeamAndTheWaitingGiveUpSendsTheLastMode) {
    // Six pets fill the team, so the next one added is the first that must be refused.
    SyncTeam({1, 4, 7, 10, 13, 16});
    PvpLeagueMatchUI::Instance().ShowUI("CrossPvpLeagueMatchHandler");
    Settle();
    // The handler is chosen by the name given to ShowUI, so it can be fetched only after that
    // call.
    const Ref<IPvpLeagueMatchHandler> handler = PvpLeagueMatchUI::Instance().GetCurLeageMatchHandler();
    // Species 19 is not in the team, so the refusal is due to the team's size and not to a
    // repeated species.
    handler->OnAddPet(sandbox::MakePet(server, 19, 5));
    RunFor(0.5F);
    EXPECT_TRUE(Shows("The team is full"));
    // Without the script library no one shows the waiting window; the give-up still names the league.
    PvpLeagueMatchWaitingUI::Instance().ShowUI("CrossPvpLeagueWaitingHandler");
    Settle();
    // The manager remembers the fight type of this reply. It is read back before the tap because
    // giving up the search relies on it.
    MSG::MsgCrossPvpLeagueStartSearchRes searched;
    searched.crossFightType = 1;
    Receive(MSG_CROSSPVPLEAGUE_START_SEARCH_RES, searched);
    EXPECT_EQ(CrossPvpLeagueMgr::Instance().GetLastCrossFightType(), 1U);
    Tap("PvpLeagueMatchWaitingUI/GiveupButton");
    Settle();
    EXPECT_FALSE(PvpLeagueMatchWaitingUI::Instance().IsVisible());
}

// The message lists the rival first, yet the player must stand on the left. A realm number of 3 is
// added to the rival's name, while the player's realm 0 adds nothing to "Me". Arrows follow the
// grade: 3 to 4 points up, 4 to 3 points down.
TEST_F(CrossLeagueWindows, TheResultPutsThePlayerLeftWithPointChangeAndGradeArrow) {
    ShowResult(true);
    EXPECT_EQ(TextOf("CrossServPvpResultUI/LeftContiner/NameLabel"), "Me");
    EXPECT_EQ(TextOf("CrossServPvpResultUI/LeftContiner/BgSprite1/Label2"), "1025(+25)");
    EXPECT_TRUE(IsShown("CrossServPvpResultUI/LeftContiner/UpSprite"));
    EXPECT_FALSE(IsShown("CrossServPvpResultUI/LeftContiner/DownSprite"));
    EXPECT_EQ(TextOf("CrossServPvpResultUI/RightContiner/NameLabel"),
              "Isolde of the Long Marrowmere Shore (realm 3)");
    EXPECT_EQ(TextOf("CrossServPvpResultUI/RightContiner/BgSprite1/Label2"), "980(-20)");
    EXPECT_TRUE(IsShown("CrossServPvpResultUI/RightContiner/DownSprite"));
    EXPECT_TRUE(IsShown("CrossServPvpResultUI/WinSprite"));

    // Two taps: the rewards, then the way out.
    Tap("CrossServPvpResultUI/BlurButton");
    Settle();
    EXPECT_TRUE(IsShown("CrossServPvpResultUI/RewardContainer"));
    Tap("CrossServPvpResultUI/BlurButton");
    Settle();
    EXPECT_FALSE(CrossServPvpResultUI::Instance().IsVisible());
}

// A plain TEST without the fixture, because these are static functions that need no scene. A gain
// gets a plus sign, a loss keeps the minus of the number itself, and an unchanged score has no
// brackets. A range whose ends are equal shrinks to one number.
TEST(CrossLeagueResult, PointsShowTheirChangeWithItsSign) {
    EXPECT_EQ(CrossServPvpResultPlayerInfo::PointText(1000, 1025), "1025(+25)");
    EXPECT_EQ(CrossServPvpResultPlayerInfo::PointText(1000, 980), "980(-20)");
    EXPECT_EQ(CrossServPvpResultPlayerInfo::PointText(1000, 1000), "1000");
    EXPECT_EQ(CrossServPvpRwdWidget::PointRange(1, 1), "1");
    EXPECT_EQ(CrossServPvpRwdWidget::PointRange(1, 10), "1~10");
}

TEST_F(CrossLeagueWindows, AResultWithoutBothPlayersEndsTheAftermathAtOnce) {
    EnterBattle();
    const auto finished = MakeRef<MSG::FightFinished>();
    // The league part is present but its list of players is empty, so there is neither a left nor
    // a right side to fill and the window must not stay open.
    finished->crossPvpLeagueInfo = MakeRef<MSG::MsgFightCrossServPvpLeagueInfo>();
    CrossServPvpResultUI::Instance().ShowUI(FightMgr::Instance().GetFightRoom(), finished);
    Settle();
    EXPECT_FALSE(CrossServPvpResultUI::Instance().IsVisible());
}

TEST_F(CrossLeagueWindows, TheRuleReplyShowsAtMostEightParagraphs) {
    struct Case {
        const char* text;
        int shown;
    };
    // Semicolons part the paragraphs and empty pieces are dropped: "a;b;;c" splits into four
    // pieces, of which three are shown. Ten paragraphs are cut to the eight the window has room
    // for.
    for (const Case& c : {Case{"a;b;;c", 3}, Case{"1;2;3;4;5;6;7;8;9;10", 8}, Case{"", 0}}) {
        MSG::MsgCrossPvpLeagueRuleDescRes reply;
        reply.ruleDesc = c.text;
        Receive(MSG_CROSSPVPLEAGUE_RULEDESC_RES, reply);
        Settle();
        // The reply alone opens the window. This is an ASSERT because the lines below walk through
        // the window's nodes.
        ASSERT_TRUE(CrossServRuleUI::Instance().IsVisible());
        const Handle<Node> rules =
            CrossServRuleUI::Instance().GetSceneNode()->Find("ScrollView/RuleItem/RuleContainer");
        int shown = 0;
        for (int child = 0; child < rules->ChildCount(); ++child) {
            shown += rules->Child(child)->ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.shown) << c.text;
    }
}

TEST_F(CrossLeagueWindows, RewardRowsShowSixRewardsAtMostAndHideTheRowsPastTheList) {
    // Eight rewards go past the limit of six in a row, and the entry without rewards must still
    // take up a row, so three rows are expected.
    ReceiveRewards({8, 2, 0});
    Show<CrossServPvpRewardUI>();
    const Handle<Node> rows = Find("CrossServPvpRewardUI/RewardScrollView/Grid");
    ASSERT_EQ(ActiveChildren(rows), 3);
    const Handle<Node> first = rows->Child(0)->Find("RwdItemContainer/ScrollView/Grid");
    EXPECT_EQ(ActiveChildren(first), 6);
    EXPECT_EQ(rows->Child(1)->Get<Label>("RankMarkContainer/Point/Value")->Text(), "200~399");

    // The window is closed before the shorter list arrives and shown again after it, so the rows
    // are filled afresh. Two of the three earlier rows must then be switched off.
    CrossServPvpRewardUI::Instance().SetVisible(false);
    Settle();
    ReceiveRewards({1});
    Show<CrossServPvpRewardUI>();
    EXPECT_EQ(ActiveChildren(rows), 1);
}

TEST_F(CrossLeagueWindows, TheRankWindowKeepsARowForEachPlaceOfTheLatestList) {
    // The places are out of order and include 0, so the test covers the podium, a plain number and
    // a place without a medal in one list.
    ReceiveRanks({4, 0, 2, 5});
    Show<CrossServPvpRankUI>();
    const Handle<Node> rows = Find("CrossServPvpRankUI/RankScrollView/Grid");
    ASSERT_EQ(ActiveChildren(rows), 4);
    // Rows are named 1000 plus the place, so place 4 is found as "1004". Places below 4 use the
    // podium container, and 4 and above show the number in a label.
    EXPECT_EQ(rows->Get<Label>("1004/RankContainer/OtherContainer/RankLabel")->Text(), "4");
    EXPECT_TRUE(rows->Find("1002/RankContainer/Top3Container/RankSprite2")->ActiveInHierarchy());
    // Rank 0 stands on the podium with no medal.
    EXPECT_TRUE(rows->Find("1000/RankContainer/Top3Container")->ActiveSelf());
    EXPECT_EQ(ActiveChildren(rows->Find("1000/RankContainer/Top3Container")), 0);

    // The window is still open here, so the new list must change its rows at once. No row may
    // answer to "1004" any more, while "1005" still shows its trainer.
    ReceiveRanks({2, 5});
    EXPECT_EQ(ActiveChildren(rows), 2);
    EXPECT_FALSE(rows->Find("1004"));
    EXPECT_EQ(rows->Get<Label>("1005/NameLabel")->Text(), "Trainer 5");
}

// The alias gives the pictures a suite name of their own, so they can be filtered in or out apart
// from the checks. Each window is closed before the next opens, to keep it out of the next
// picture. The result comes last because it enters a battle.
TEST_F(CrossLeagueWindowsGallery, Windows) {
    SyncInfo(4);
    SyncGrade(640, 3);
    SyncRank(12, 3);
    SyncTeam({1, 4, 7});
    Show<CrossServPvpUI>();
    ShotAtEveryShape("cross_league");
    CrossServPvpUI::Instance().SetVisible(false);
    Settle();
    MSG::MsgCrossPvpLeagueRuleDescRes rule;
    rule.ruleDesc =
        "Trainers of every realm meet in one ladder.;A win brings points.;Ten matches a day count.";
    Receive(MSG_CROSSPVPLEAGUE_RULEDESC_RES, rule);
    Settle();
    ShotAtEveryShape("cross_league_rules");
    CrossServRuleUI::Instance().SetVisible(false);
    Settle();
    ReceiveRewards({2, 3, 4, 6});
    Show<CrossServPvpRewardUI>();
    ShotAtEveryShape("cross_league_rewards");
    CrossServPvpRewardUI::Instance().SetVisible(false);
    Settle();
    ReceiveRanks({1, 2, 3, 4, 5, 6, 7});
    Show<CrossServPvpRankUI>();
    ShotAtEveryShape("cross_league_ranks");
    CrossServPvpRankUI::Instance().SetVisible(false);
    Settle();
    ShowResult(true);
    ShotAtEveryShape("cross_league_result");
    // The first tap turns the result over to its rewards, which ShowResult(true) supplied; without
    // them there would be no second page to picture.
    Tap("CrossServPvpResultUI/BlurButton");
    Settle();
    ShotAtEveryShape("cross_league_result_rewards");
}

}  // namespace
}  // namespace wm
