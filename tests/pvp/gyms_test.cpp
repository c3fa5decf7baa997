/*
 * Tests a player's visit to a gym: entry, beaten trainers, finish counts, the running timer and
 * the events that scripts hear. Server messages move the shared gym manager, and the timer window
 * and script handlers react to it. The fixture fills the gym table and fixes the server clock
 * first, because entries look up their row and the timer subtracts from that clock. Messages are
 * delivered in the order of a real visit, as a new entry resets what the last one gathered.
 */
#include "config/language_mgr.h"
#include "engine/script/script.h"
#include "hotupdate/il_object_model.h"
#include "login/login_mgr.h"
#include "net/server_time_mgr.h"
#include "protocol/world/gym.pb.h"
#include "pvp/gyms/gym_config.h"
#include "pvp/gyms/gym_mgr.h"
#include "pvp/gyms/time_count_ui.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"
#include "support/game/wire.h"
#include "support/log_check.h"

namespace wm {
namespace {

// Server time in seconds. Start times are written as offsets from it, so the expected durations
// can be read off directly.
constexpr std::uint32_t kNow = 1'800'000'000;

class Gyms : public test::WindowTest {
protected:
    // Rows 1, 2 and 4 share scene 2 and index 1, and row 3 alone belongs to scene 1. The timer
    // window is initialised here so that it can follow a visit before anyone has shown it.
    Gyms() {
        test::FillTable<GymConfigMgr>(
            "ID|SceneId|GymIndex|Difficulty|BadgeAtlasId=0|DayMaxCnt=0|PassMinutes=0|"
            "CostPower=0|GetExp=0|GetGold=0|FirstExp=0|FirstGold=0|FirstDiamond=0|"
            "FirstRune=0|Title|BossNpc|Npc",
            {"1|2|1|1|0|0|0|0|0|0|0|0|0|0|Clover Gym|9|5,7;9", "2|2|1|2", "3|1|2|1", "4|2|1|2"});
        test::SyncServerTime(kNow);
        TimeCountUI::Instance().Init();
    }

    void Enter(std::uint32_t gymId) {
        MSG::MsgGymEnterRes reply;
        reply.gymId = gymId;
        Receive(MSG_GYM_ENTER_RES, reply);
    }

    // The progress sent is the length of this one message's list, not a running total over the
    // visit.
    void Progress(std::uint32_t gymId, const List<std::uint32_t>& beaten) {
        MSG::MsgGymProcressSync sync;
        sync.gymCfgId = gymId;
        sync.progress = static_cast<std::uint32_t>(beaten.Count());
        sync.defeatedNpc = beaten;
        Receive(MSG_GYM_PROCRESS_SYNC, sync);
    }

    void Finished(const List<std::pair<std::uint32_t, std::uint32_t>>& counts) {
        MSG::MsgGymInfoSync sync;
        for (const auto& [gymId, finishes] : counts) {
            const auto info = MakeRef<MSG::MsgGymInfo>();
            info->gymId = gymId;
            info->finishCnt = finishes;
            sync.gymInfo.push_back(info);
        }
        Receive(MSG_GYM_INFO_SYNC, sync);
    }

    // Puts the player in the gym without an entry reply, as this sync carries the gym and the
    // start of the visit itself.
    void InBattleSince(std::uint32_t startTime) {
        MSG::MsgGymInGymBattleSync sync;
        sync.gymCfgId = 1;
        sync.startTime = startTime;
        Receive(MSG_GYM_IN_GYM_BATTLE_SYNC, sync);
        Settle();
    }

    GymMgr& gym = GymMgr::Instance();
};

using GymsGallery = Gyms;

TEST_F(Gyms, AVisitKeepsEachBeatenNpcOnceUntilTheNextEntry) {
    Enter(1);
    ASSERT_TRUE(gym.IsInGym());
    Progress(1, {5, 7});
    // Id 7 is repeated on purpose: the lists are merged, and 7 keeps its first place.
    Progress(1, {7, 9});
    EXPECT_EQ(gym.GetNpcDefeatedList(), (List<std::uint32_t>{5, 7, 9}));
    Receive(MSG_GYM_QUIT_RES, MSG::MsgGymQuitRes());
    EXPECT_FALSE(gym.IsInGym());
    // Quitting leaves the list readable; it is the next entry that empties it.
    EXPECT_EQ(gym.GetNpcDefeatedList().Count(), 3);
    Enter(1);
    EXPECT_TRUE(gym.GetNpcDefeatedList().empty());
    EXPECT_EQ(gym.GetProgress(), 0U);
}

TEST_F(Gyms, AGymThatTheTableLacksLeavesThePlayerOutside) {
    Enter(1);
    // The failed entry also ends the visit to gym 1, so the manager never reports a gym it has no
    // row for. The missing key is logged once.
    Enter(77);
    EXPECT_FALSE(gym.IsInGym());
    EXPECT_EQ(test::ExpectError("no config key 77"), 1);
}

TEST_F(Gyms, APassedGymIsAnyRowOfItsSceneOrIndexWithAFinish) {
    EXPECT_FALSE(gym.IsPassedGymBySceneId(2));
    EXPECT_EQ(gym.GetGymFinishedCnt(2), 0U);
    // Gym 2 is scene 2, index 1, so one finish passes both the scene and the index although gym 1
    // has none. Scene 1 has a row without a finish and scene 9 has no row; both answer false.
    Finished({{2, 1}});
    EXPECT_TRUE(gym.IsPassedGymBySceneId(2));
    EXPECT_TRUE(gym.IsPassedGymByGymIndex(1));
    EXPECT_FALSE(gym.IsPassedGymBySceneId(1));
    EXPECT_FALSE(gym.IsPassedGymBySceneId(9));
    // Rows 2 and 4 both have scene 2 and difficulty 2, and the earlier one answers.
    EXPECT_EQ(GymConfigMgr::Instance().GetGymConfig(2, 2)->ID, 2U);
    // The row lists 5, 7 and 9, and 9 is its boss, which is left out.
    EXPECT_EQ(GymConfigMgr::Instance().GetConfig(1)->GetNoBossNpcIdList(), (List<std::uint32_t>{5, 7}));

    // A disconnect ends the visit; the finish counts answer on until the next info sync.
    Enter(1);
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_FALSE(gym.IsInGym());
    EXPECT_TRUE(gym.IsPassedGymBySceneId(2));
    EXPECT_EQ(gym.GetGymInfo(2)->finishCnt, 1U);
}

TEST_F(Gyms, AGymsTitleIsPlainTextInEveryLanguage) {
    LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_English);
    test::FillTable<GymConfigMgr>(
        "ID|SceneId|GymIndex|Difficulty|BadgeAtlasId=0|DayMaxCnt=0|PassMinutes=0|CostPower=0|GetExp=0|"
        "GetGold=0|FirstExp=0|FirstGold=0|FirstDiamond=0|FirstRune=0|Title|Title_EN|Content|Content_EN",
        {"1|2|1|1|0|0|0|0|0|0|0|0|0|0|Clover Gym|Translated|Ten trainers|Translated"});
    const Ref<GymConfig> row = GymConfigMgr::Instance().GetConfig(1);
    // The title and content come from their plain columns even in English; the columns ending in
    // _EN are present only to show that they are not used.
    EXPECT_EQ(row->Title, "Clover Gym");
    EXPECT_EQ(row->Content, "Ten trainers");
    // The language belongs to a shared manager, so it is set back for the tests that follow.
    LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_ChineseSimplified);
}

TEST_F(Gyms, TheTimerCountsFromTheVisitsStartAndClosesWithIt) {
    InBattleSince(kNow - 3725);
    ASSERT_TRUE(TimeCountUI::Instance().IsVisible());
    // 3725 seconds are 3600 + 2 * 60 + 5, hence 01:02:05. The trailing space is part of the
    // label's text.
    EXPECT_EQ(TextOf("TimeCountUI/TimeLabel"), "01:02:05 ");
    EXPECT_EQ(gym.GetPassedTime(), 3725U);
    LoginMgr::Instance().OnDisConnecAction();
    Settle();
    EXPECT_FALSE(TimeCountUI::Instance().IsVisible());

    // A start ahead of the server clock counts from nought.
    InBattleSince(kNow + 50);
    // In unsigned arithmetic a start 50 seconds ahead would wrap round to a huge duration, so this
    // case needs its own answer.
    EXPECT_EQ(gym.GetPassedTime(), 0U);
    Receive(MSG_GYM_FINISHED_SYNC, MSG::MsgGymFinishedSync());
    Settle();
    EXPECT_FALSE(TimeCountUI::Instance().IsVisible());
    EXPECT_FALSE(gym.IsInGym());
}

// The gym's own windows are the script library's, and follow the visit as the timer does.
TEST_F(Gyms, TheScriptLibraryFollowsTheVisit) {
    // The script keeps its subscriptions in a global table, so that Lua's collector cannot take
    // them during the test. The list of heard words is global too, because a second script reads
    // it at the end.
    ASSERT_TRUE(ILApp::Instance().Start(R"(
        local gyms = GymMgr.Instance()
        heard = {}
        local function hear(word) heard[#heard + 1] = word end
        kept = {
            gyms:OnGymStartAction(function() hear("in " .. gyms:GetGymConfig().Title) end),
            gyms:OnGymFinishedAction(function(sync) hear(sync.starNumber .. " stars") end),
            gyms:OnGymInfoUpdateAction(function() hear("passed " .. tostring(gyms:IsPassedGymByGymIndex(1))) end),
        })"));
    Enter(1);
    MSG::MsgGymFinishedSync finished;
    finished.starNumber = 3;
    Receive(MSG_GYM_FINISHED_SYNC, finished);
    // The handler asks the manager whether the gym is passed, so hearing "true" shows that the
    // counts are stored before the event is raised.
    Finished({{1, 1}});
    EXPECT_EQ(Script::Run("return table.concat(heard, ', ')", "test").As<std::string>(),
              "in Clover Gym, 3 stars, passed true");
}

TEST_F(GymsGallery, Timer) {
    // 754 seconds make 12 minutes and 34 seconds.
    InBattleSince(kNow - 754);
    ShotAtEveryShape("gym_timer");
}

}  // namespace
}  // namespace wm
