/*
 * Feeds server messages to the fight manager and checks in which order shows, room states and
 * events follow. Lua classes act as the show modules: each show adds a word to `story` and parks
 * its callback in `shows`, and the C++ events add their words to the same string, so one text
 * gives the order across both sides. A test sends messages, ends the oldest open show with
 * `finish()`, and reads and clears the text with Story(). The later tests check how room type and
 * table rows choose scene and music.
 */
#include "battle/fight_mgr.h"

#include "assets/local_asset_mgr.h"
#include "battle/fight_tool.h"
#include "battle/room/fight_room.h"
#include "engine/base/clock.h"
#include "engine/script/script.h"
#include "hotupdate/il_app.h"
#include "login/login_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/battle/command_result.pb.h"
#include "protocol/battle/fight_finished.pb.h"
#include "protocol/battle/fight_round.pb.h"
#include "support/game/battle_test.h"
#include "support/game/tables.h"
#include "world/npc/npc_config.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using enum eFightRoomState;

// Bramwell, who fights.
constexpr std::uint32_t kTrainer = 100003;
// The error text expected in the missing-scene test repeats this number, so the two must change
// together.
constexpr std::uint32_t kNoScene = 999999;

/// Each show lasts until the test calls `finish()`.
constexpr char kShows[] = R"(
    story, shows = '', {}
    function note(word) story = story .. word .. ' ' end
    function finish() last = table.remove(shows, 1); last() end
    local function show(word) return function(self, record, done) note(word); shows[#shows + 1] = done end end
    Open = class('Hot.FightOpenShowRoomModule')
    function Open:Construct(room) end
    function Open:Start(done) done() end
    Command = class('Hot.FightCommandShowRoomModule')
    function Command:Construct(room, allDone) end
    function Command:IsHandling() return #shows > 0 end
    Command.HandleCommandResultSync, Command.HandlePetChangeInfo = show('result'), show('change')
    Command.HandleMega = show('mega')
    local End = class('Hot.FightEndShowRoomModule')
    function End:Construct(room) end
    function End:CheckFinished(result, finished) if finished then note('finished') end end
)";

class Fight : public test::BattleTest {
protected:
    Fight() {
        // The script has to run first, because the handlers added below call its `note`.
        ILApp::Instance().Start(kShows);
        Note(fight.OnStartFightAction, "start");
        Note(fight.OnReadyUseCommandAction, "ready");
        Note(fight.OnSelectDeathPetAction, "choose");
        Note(fight.OnEndFightAction, "end");
    }

    // No owner is passed, and the handler keeps only the pointer, so `word` must be a string that
    // outlives the event, such as a literal.
    static void Note(Event<>& event, const char* word) {
        event.Add(nullptr, [word] { Script::Run(Format("note('{0}')", word), "test"); });
    }

    /// What has happened since the last call, after `lua` and a few frames.
    std::string Story(std::string_view lua = "") {
        // The Lua runs before the frames, so what `finish()` sets off within five frames is part
        // of the returned text.
        Script::Run(lua, "test");
        Step(5);
        return Script::Run("local told = story; story = ''; return told", "test").As<std::string>();
    }

    // The messages are empty because the Lua shows ignore their record; only the arrival matters.
    void Result() { Receive(MSG_FIGHT_COMMAND_RESULT_SYNC, MSG::FightCommandResultSync()); }
    void Change() { Receive(MSG_FIGHT_ROUND_CHANGE_INFO_SYNC, MSG::FightPetChangeInfo()); }
    void Finished() { Receive(MSG_FIGHT_FINISHED, MSG::FightFinished()); }

    FightMgr& fight = FightMgr::Instance();
};

// A result that comes during another's show waits for a choice of commands, one each, and the end waits for
// the last of them.
TEST_F(Fight, QueuedResultsAreShownOneAChoiceOfCommandsBeforeTheEndAndTheWayBack) {
    EnterBattle();
    SwitchState(eFRS_SelectCommand);
    EXPECT_EQ(Story(), "start ready ");
    SwitchState(eFRS_UseCommand);
    Result();
    Result();
    // The first result is shown at once and the other two are queued behind it, with the finish
    // after them.
    Result();
    Finished();
    EXPECT_EQ(Story(), "result ");
    // `finish()` leaves the callback in `last`, so this calls the same one twice. Neither call may
    // bring out the next result before commands are chosen again.
    EXPECT_EQ(Story("finish(); last()"), "");
    SwitchState(eFRS_SelectCommand);
    EXPECT_EQ(Story(), "result ") << "and no ready event while a result was queued";
    EXPECT_EQ(Story("finish()"), "");
    // The room must leave the choice of commands first, since a switch to the state it is already
    // in would stay queued.
    SwitchState(eFRS_UseCommand);
    SwitchState(eFRS_SelectCommand);
    EXPECT_EQ(Story(), "result ");
    EXPECT_EQ(Story("finish()"), "finished ");

    fight.FightFinshed();
    // The second call must add nothing: the story below holds a single end.
    fight.FightFinshed();
    EXPECT_FALSE(fight.IsCanWalk());
    RunFor(1);
    EXPECT_EQ(Story(), "end ");
    EXPECT_TRUE(StageMgr::Instance().IsMainSceneAndNoInSwitching());
    EXPECT_FALSE(Node::FindInScenes("ROOM_PARENT_GO"));
}

TEST_F(Fight, ShowsHoldBackTheNextRoundTheChoiceAndTheEnd) {
    MSG::FightBegin begin = WildBegin();
    // This change arrives inside the begin message, so its show comes before the start event and
    // holds it back along with the choice of commands.
    begin.petChangeInfo = {MakeRef<MSG::FightPetChangeInfo>()};
    EnterBattle(begin);
    SwitchState(eFRS_SelectCommand);
    EXPECT_EQ(Story(), "change ");
    EXPECT_EQ(Story("finish()"), "start ready ");

    // This show ends after a switch has stopped counting it.
    Change();
    SwitchState(eFRS_UseCommand);
    MSG::FightWaitChoosePetDeathSync wait;
    // The request names this client's own player as the one who must choose.
    wait.userID = {PlayerMgr::Instance().GetDBID()};
    Receive(MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC, wait);
    EXPECT_EQ(Story(), "change ");
    EXPECT_EQ(Story("finish()"), "choose ");
    SwitchState(eFRS_SelectCommand);
    EXPECT_EQ(Story(), "ready ");

    // The end of a mega evolution tells nothing; the next show's end tells the finish.
    Receive(MSG_FIGHT_MEGA_RES, MSG::MsgFightMegaRes());
    Finished();
    EXPECT_EQ(Story(), "mega ");
    EXPECT_EQ(Story("finish()"), "");
    Change();
    // The story was not read after Change(), so it holds both the new show and the finish that had
    // been waiting since the mega evolution.
    EXPECT_EQ(Story("finish()"), "change finished ");
}

// The opening is no command show: what comes during it is shown at once.
TEST_F(Fight, AResultAndTheFinishDuringTheOpeningAreShownAtOnce) {
    // The opening's callback is kept in `opening` instead of being called at once. This must be
    // set before the battle is entered.
    Story("function Open:Start(done) opening = done end");
    EnterBattle();
    Result();
    Finished();
    EXPECT_EQ(Story(), "result ");
    // The finish waits for the result's show but not for the opening, so it comes before the start
    // event.
    EXPECT_EQ(Story("finish()"), "finished ");
    EXPECT_EQ(Story("opening()"), "start ");
}

TEST_F(Fight, TheChoiceOfASuccessorWaitsForTheFirstRoundShowToEnd) {
    EnterBattle();
    SwitchState(eFRS_SelectCommand);
    EXPECT_EQ(Story(), "start ready ");
    Change();
    Change();
    MSG::FightWaitChoosePetDeathSync wait;
    wait.userID = {PlayerMgr::Instance().GetDBID()};
    Receive(MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC, wait);
    EXPECT_EQ(Story(), "change change ");
    // Two change shows are open and `finish()` ends the older one. That is enough for the choice
    // to be told while the second still runs.
    EXPECT_EQ(Story("finish()"), "choose ");
    // The second show is still open, yet a repeated request is told without waiting.
    Receive(MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC, wait);
    EXPECT_EQ(Story(), "choose ");
}

// The server decides the states: a waiting choice of commands follows a switch to the end, and a state this
// client does not know is taken as it comes.
TEST_F(Fight, EverySwitchIsAppliedInTheOrderItTakesEffect) {
    EnterBattle();
    SwitchState(eFRS_SelectCommand);
    EXPECT_EQ(Story(), "start ready ");
    SwitchState(eFRS_UseCommand);
    Change();
    SwitchState(eFRS_SelectCommand);
    SwitchState(eFRS_Finished);
    // Ready is told although nobody ended the change show.
    EXPECT_EQ(Story(), "change ready ");
    // The switch to the choice arrived before the one to the end but took effect after it, so it
    // decides the final state.
    EXPECT_EQ(fight.GetFightRoom()->GetRoomState(), eFRS_SelectCommand);

    SwitchState(static_cast<eFightRoomState>(3));
    EXPECT_EQ(Story(), "");
    EXPECT_EQ(fight.GetFightRoom()->GetRoomState(), static_cast<eFightRoomState>(3));
}

// The server is not expected to switch to the state the room is in; such a switch holds every later one.
TEST_F(Fight, ASwitchToTheRoomsOwnStateStaysQueuedAndHoldsTheLaterOnes) {
    EnterBattle();
    SwitchState(eFRS_SelectCommand);
    EXPECT_EQ(Story(), "start ready ");
    SwitchState(eFRS_UseCommand);
    // The room is already in this state, so the switch never takes effect and the choice of
    // commands behind it stays queued.
    SwitchState(eFRS_UseCommand);
    SwitchState(eFRS_SelectCommand);
    EXPECT_EQ(Story(), "");
    EXPECT_EQ(fight.GetFightRoom()->GetRoomState(), eFRS_UseCommand);
}

TEST_F(Fight, AShowThatTheScriptLacksCountsAsShown) {
    // With the method gone no callback is ever parked, so the start event below must come without
    // a `finish()`.
    Story("Command.HandlePetChangeInfo = nil");
    MSG::FightBegin begin = WildBegin();
    begin.petChangeInfo = {MakeRef<MSG::FightPetChangeInfo>()};
    EnterBattle(begin);
    SwitchState(eFRS_SelectCommand);
    EXPECT_EQ(Story(), "start ready ");
}

TEST_F(Fight, NothingOfOneBattleReachesTheNext) {
    EnterBattle();
    Change();
    Result();
    Finished();
    // The first battle is replaced, not ended.
    EnterBattle();
    // `finish()` ends the first battle's change show after the second battle has begun. The result
    // and the finish that were waiting behind that show must not appear.
    EXPECT_EQ(Story("finish()"), "start change start ");
    EXPECT_TRUE(fight.GetFightRoom()->IsInited() &&
                StageMgr::Instance().IsInGameStage(eGameStage::eGS_Fight));

    // The handle does not keep the room alive, so it turns empty once the room is gone.
    const Handle<FightRoom> room = fight.GetFightRoom();
    // A changed time scale shows that losing the connection sets it back to 1.
    Time::SetTimeScale(2);
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_FALSE(fight.IsInFight() || room);
    EXPECT_EQ(Time::TimeScale(), 1);
    // A lost connection drops the fight without telling its end event.
    EXPECT_EQ(Story(), "");
}

TEST_F(Fight, AGateDelaysItAndBadMessagesAreSkipped) {
    // No battle exists yet, so these two messages have nothing to act on.
    Change();
    Finished();
    MSG::FightBegin uneven = WildBegin();
    // One list of the player positions is emptied so that it no longer matches the rest, and the
    // whole begin message is refused.
    uneven.campBInfo->playerpos->index.clear();
    Receive(MSG_FIGHT_BEGIN, uneven);
    EXPECT_FALSE(fight.IsInFight());

    struct Gate : ICheckCanFight {
        bool IsCanFight() override { return false; }
    } gate;
    // The manager is given a pointer to a local object, so the gate must be taken out again before
    // the test returns.
    fight.RegCheckCanFight(&gate);
    EnterBattle();
    Change();
    // The room already exists behind the gate, but it is not set up and the stage has not changed.
    EXPECT_FALSE(fight.GetFightRoom()->IsInited() ||
                 StageMgr::Instance().IsInGameStage(eGameStage::eGS_Fight));
    fight.UnRegCheckCanFight(&gate);
    EXPECT_TRUE(RunUntil([] { return StageMgr::Instance().IsInGameStage(eGameStage::eGS_Fight); }));
    // The change received while the gate was closed is not shown later.
    EXPECT_EQ(Story(), "");
}

TEST_F(Fight, TheRoomTypeChoosesSceneAndMusic) {
    const std::tuple<std::uint32_t, const char*, const char*> cases[] = {
        {1, "Battle1", "BG_MUSIC_BATTLE_FIELD"},
        {8, "ZhanDouShuZhanDou_01", "BG_MUSIC_BATTLE_NORMAL_TRAINER"},
        {150, "JingJiChangZhanDou_05", "BG_MUSIC_BATTLE_4"},
        {202, "JingJiChangZhanDou_04", "BG_MUSIC_BATTLE_2"},
        {1003, "JingJiChangZhanDou_01", "BG_MUSIC_BATTLE_3"},
        {1201, "JingJiChangZhanDou_02", "BG_MUSIC_BATTLE_1"},
    };
    for (const auto& [type, scene, music] : cases) {
        MSG::FightBegin begin = WildBegin();
        begin.roomType = type;
        // Receiving the message is enough: both names are worked out from the room, without
        // waiting for the scene to load.
        Receive(MSG_FIGHT_BEGIN, begin);
        EXPECT_EQ(FightTool::GetBattleSceneName(fight.GetFightRoom()), scene);
        EXPECT_EQ(FightTool::GetBattleBGMusicName(fight.GetFightRoom()), music);
    }
}

// An empty cell asks for no music, so the world's keeps playing.
TEST_F(Fight, ATrainersBattlePlaysTheMusicOfHisRowAsItStands) {
    test::LoadSampleTables({"scene/npc"});
    const Ref<NpcConfig> trainer = NpcConfigMgr::Instance().GetConfig(kTrainer);
    MSG::FightBegin begin = WildBegin();
    begin.roomType = static_cast<std::uint32_t>(eFightRoomType::eFRT_Npc);
    begin.npcCfgId = kTrainer;
    for (const char* music : {"BG_MUSIC_BATTLE_RIVAL", ""}) {
        // GetConfig() hands out the table's own row, so writing to it changes what the next battle
        // reads.
        trainer->BackGroundMusic = music;
        Receive(MSG_FIGHT_BEGIN, begin);
        EXPECT_EQ(FightTool::GetBattleBGMusicName(fight.GetFightRoom()), music);
    }
}

// A trainer's scene must be in the table; one that is not is reported, and the fight takes the world's.
TEST_F(Fight, ATrainerWhoseSceneIsMissingFightsInTheWorldsBattleScene) {
    test::LoadSampleTables({"scene/npc"});
    NpcConfigMgr::Instance().GetConfig(kTrainer)->SceneId = kNoScene;
    MSG::FightBegin begin = WildBegin();
    begin.roomType = static_cast<std::uint32_t>(eFightRoomType::eFRT_Npc);
    begin.npcCfgId = kTrainer;
    Receive(MSG_FIGHT_BEGIN, begin);
    EXPECT_EQ(FightTool::GetBattleSceneName(fight.GetFightRoom()), "Battle1");
    // At least one report is required; the lookup may happen more than once.
    EXPECT_GE(test::ExpectError("no config key 999999"), 1);
}

// Every battle of the sample game has a theme: each trainer's and each species' cell names a tune.
TEST_F(Fight, EverySampleTrainerAndSpeciesNamesABattleTune) {
    test::LoadSampleTables({"pet", "scene/npc"});
    LocalAssetMgr& assets = LocalAssetMgr::Instance();
    for (const auto& [id, npc] : NpcConfigMgr::Instance().config) {
        EXPECT_TRUE(assets.LoadSound(npc->BackGroundMusic)) << npc->Name;
    }
    for (const auto& [id, species] : PetConfigMgr::Instance().config) {
        // A species may hold -1 in place of a tune and passes without a sound being loaded;
        // trainers have no such exception.
        EXPECT_TRUE(species->PetMusic == "-1" || assets.LoadSound(species->PetMusic)) << species->Name;
    }
}

}  // namespace
}  // namespace wm
