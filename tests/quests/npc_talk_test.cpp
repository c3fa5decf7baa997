/*
 * Drives NPC talks from the request to the last line and checks the window, the messages sent and
 * the walk and fight gates. A talk reply goes to the registered injectors first, then to the
 * special NPC handlers, and otherwise shows the NPC's own lines, with buttons chosen by the
 * reply's flags under the last one. Talks queue in one shared window. Tests either talk through
 * the sandbox server or hand the client their own reply with Receive when they need particular
 * flags, and they close what they opened before going on to another talk.
 */
#include <functional>

#include "activities/hunting/hunting_zone_ui.h"
#include "battle/fight_mgr.h"
#include "engine/gui/label.h"
#include "engine/io/files.h"
#include "hotupdate/il_app.h"
#include "items/rewards/windows/reward_ui.h"
#include "login/login_mgr.h"
#include "pets/acquisition/hatch_npc_talks.h"
#include "pets/acquisition/hatch_select_pet_ui.h"
#include "protocol/pets/hatch.pb.h"
#include "protocol/world/npc.pb.h"
#include "pvp/arena/arena_new_ui.h"
#include "quests/talk/fossile_npc_talk.h"
#include "quests/talk/npc_talk_button_container.h"
#include "quests/talk/npc_talk_content_tool.h"
#include "quests/talk/npc_talk_mgr.h"
#include "quests/talk/npc_talk_ui.h"
#include "quests/talk/specific_npc_talk_mgr.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/npc_world.h"
#include "support/game/wire.h"
#include "ui/boxes/hints_ui.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/npc/npc_walk_around.h"
#include "world/npc/service/npc_hatch_talk_ui.h"
#include "world/npc/store/npc_hair_store_ui.h"
#include "world/objects/scene_object_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using Lines = List<std::string>;

constexpr std::uint32_t kShepherd = 100102;

// Offers entries for a single NPC and records the parameter of each one carried out, so a test can
// tell which injector was chosen and how often.
class Injector : public INpcTalkInjector {
public:
    Injector(std::uint32_t npcId, std::uint32_t param) : npcId(npcId), param(param) {}

    List<Ref<NpcTalkItem>> GetNpcTalkItems(std::uint32_t npcObjectId) override {
        // The comparison is with the scene object's id, not the table's, so tests build their
        // injectors from GetID().
        if (npcObjectId != npcId) {
            return {};
        }
        const auto item = MakeRef<NpcTalkItem>();
        item->itemParam->param1 = param;
        item->talkInjector = this;
        // The same entry is returned twice, so a selection recorded once shows that only the first
        // of several entries is carried out.
        return {item, item};
    }

    void OnItemSelected(const Ref<NpcObject>&, const Ref<TalkItemParam>& itemParam) override {
        selected.push_back(itemParam->param1);
    }

    std::uint32_t npcId;
    std::uint32_t param;
    List<std::uint32_t> selected;
};

class NpcTalk : public test::NpcWorld {
protected:
    NpcTalk() { WaitForTownsfolk(); }

    // Long enough for the longest line to be typed out.
    static constexpr float kReadSeconds = 2;

    void TalkTo(std::uint32_t cfgId) {
        NpcTalkMgr::Instance().TalkToNpc(Npc(cfgId), true);
        Run(kReadSeconds);
    }

    std::string Shown() { return Get<Label>("NpcTalkUI/Container/InfoLabel")->Text(); }

    // Pressing on the last line goes past it, which finishes the talk or, for some service NPCs,
    // starts it again. The pause gives the following line time to be typed out.
    void Next() {
        Tap("NpcTalkUI/NextButton");
        Run(kReadSeconds);
    }

    static NpcTalkUI& Window() { return NpcTalkUI::Instance(); }
    std::uint32_t Sent(MsgTypes type) { return server.Wire().Count(type); }
};

TEST_F(NpcTalk, TheFirstEntryOfTheFirstInjectorThatOffersOneIsCarriedOutAndNothingShows) {
    Injector none(0, 1);
    Injector first(Npc(kNurse)->GetID(), 2);
    Injector second(Npc(kNurse)->GetID(), 3);
    for (Injector* injector : {&none, &first, &second, &first}) {
        NpcTalkMgr::Instance().RegInjector(injector);
    }
    TalkTo(kNurse);
    EXPECT_EQ(first.selected, List<std::uint32_t>{2});
    EXPECT_TRUE(second.selected.empty());
    EXPECT_FALSE(Window().IsVisible());
    // The first injector is registered twice but counts once: 0 entries from none, 2 from first
    // and 2 from second make 4, where a repeated registration would have made 6.
    EXPECT_EQ(NpcTalkMgr::Instance().GetTalkItems(Npc(kNurse)->GetID()).Count(), 4);

    // The manager holds the addresses of these local objects, so they have to be unregistered
    // before the test returns. With both gone, the one left offers the nurse nothing and her own
    // lines show.
    NpcTalkMgr::Instance().UnRegInjector(&first);
    NpcTalkMgr::Instance().UnRegInjector(&second);
    TalkTo(kNurse);
    EXPECT_TRUE(Window().IsVisible());
    NpcTalkMgr::Instance().UnRegInjector(&none);
}

TEST_F(NpcTalk, TheSampleLibrarysEntryOnAVillagerComesBeforeHerOwnLinesOnce) {
    // The library has to be running before the villager is talked to, because the entry that comes
    // ahead of her own lines is registered by it. The second talk further down gets her usual
    // line, as the entry is used up.
    ASSERT_TRUE(ILApp::Instance().Start(Files::Read(WM_CONTENT_DIR "/package/KRX/library.lua")));
    server.WithSession(
        [](sandbox::Session& session) { sandbox::RunGmCommand(session, "spawnnpc 100102 2 0"); });
    EXPECT_TRUE(RunUntil([this] {
        test::Settle(server);
        return Npc(kShepherd) != nullptr;
    }));
    TalkTo(kShepherd);
    EXPECT_EQ(Shown(), "Oh! You are new here. My flock ran off towards the old tree again.");
    Next();
    Next();
    EXPECT_FALSE(Window().IsVisible());
    Run(kReadSeconds);
    TalkTo(kShepherd);
    EXPECT_EQ(Shown(), "Have you seen my flock? They wander off every time the wind turns.");
}

TEST_F(NpcTalk, AServiceNpcShowsItsButtonsAfterTheLastLineAndCancelRetiresTheTalkOnce) {
    int finishes = 0;
    constexpr char kSpeaker[] = "NpcTalkUI/Container/SpeakerPlate/NameLabel";
    TalkTo(kNurse);
    EXPECT_EQ(Shown(), "Welcome to the rest corner!");
    EXPECT_EQ(TextOf(kSpeaker), "Nurse Marigold");
    EXPECT_FALSE(IsShown("NpcTalkUI/ButtonContainer/Button1"));
    EXPECT_FALSE(FightMgr::Instance().IsCheckCanFight()) << "buttons wait";
    // Queuing a talk behind the one on screen moves that one on by a line, so the nurse reaches
    // her last line and her buttons without a press.
    Window().Talk(Npc(kElder), {"Queued behind."}, [&] { ++finishes; });
    Run(kReadSeconds);
    EXPECT_EQ(Shown(), "Tired creatures feel better after a short sit with me.")
        << "the talk on screen goes on";
    EXPECT_TRUE(IsShown("NpcTalkUI/ButtonContainer/Button1"));
    EXPECT_TRUE(IsShown("NpcTalkUI/ButtonContainer/NoButton"));

    Tap("NpcTalkUI/ButtonContainer/NoButton");
    Run(kReadSeconds);
    EXPECT_EQ(Shown(), "Queued behind.");
    EXPECT_EQ(TextOf(kSpeaker), "Elder Hazel") << "each talk names its own speaker";
    Next();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(Window().IsVisible());
    EXPECT_TRUE(WalkMgr::Instance().IsCanWalk());
    // The talk holds the NPC in place while it is on; a hold that is never released would keep
    // this count above 0.
    EXPECT_EQ(Npc(kNurse)->GetNpcWalkAround()->HoldCount(), 0) << "the talk pose ends";
}

// Nothing else would ever retire a read talk whose buttons a new reply has dropped: the new lines would wait
// behind it in a window that shows nothing and hides at once.
TEST_F(NpcTalk, AReplyRetiresTheReadTalkWhoseButtonsItDropsAndShowsItsOwnLines) {
    TalkTo(kNurse);
    Next();
    ASSERT_TRUE(IsShown("NpcTalkUI/ButtonContainer/Button1"));
    TalkTo(kElder);
    const Lines lines = NpcTalkContentTool::GetNpcTalkContent(Npc(kElder), eNpcEventType::eNET_Talk);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(Window().IsVisible());
    // The label shows filtered text, so the raw line from the table has to pass through the same
    // filter before the two can be compared.
    EXPECT_EQ(Shown(), NpcTalkContentTool::TalkContentFilter(lines.front()));
    // One talk is the elder's alone; the nurse's would have made it 2.
    EXPECT_EQ(Window().QueuedTalks(), 1);
    EXPECT_FALSE(IsShown("NpcTalkUI/ButtonContainer/Button1"));
}

// Her lines end with the finish action that reports them read.
TEST_F(NpcTalk, NextPastAServiceNpcsLastLineRunsTheFinishActionAndStartsAgainAndCancelRunsItOnceMore) {
    TalkTo(kHairdresser);
    const std::string first = Shown();
    Next();
    const std::string last = Shown();
    ASSERT_TRUE(IsShown("NpcTalkUI/ButtonContainer/Button5"));
    // The hairdresser has two lines. This press is past the second: it sends the finish request
    // but leaves the line and its buttons standing, and only the press after it goes back to the
    // first line.
    Next();
    EXPECT_EQ(Sent(MSG_NPC_TALK_FINISHED_REQ), 1);
    EXPECT_EQ(Shown(), last);
    EXPECT_TRUE(IsShown("NpcTalkUI/ButtonContainer/Button5"));
    EXPECT_TRUE(IsShown("NpcTalkUI/ButtonContainer/NoButton"));
    Next();
    EXPECT_EQ(Shown(), first);
    Next();
    // Cancel retires the talk, which runs the finish action again and takes the count of requests
    // from 1 to 2.
    Tap("NpcTalkUI/ButtonContainer/NoButton");
    Run(kReadSeconds);
    EXPECT_EQ(Sent(MSG_NPC_TALK_FINISHED_REQ), 2);
    EXPECT_FALSE(Window().IsVisible());
}

TEST_F(NpcTalk, LinesThatAreOnlyOneOrComeDuringASwitchRunTheFinishAtOnce) {
    struct Case {
        Lines lines;
        bool opens;
    };
    // A single line "1" is treated as nothing to say: the window stays shut and the finish runs at
    // once. Two such lines are an ordinary talk, which opens and finishes nothing until it is
    // read.
    for (const Case& c : {Case{{"1"}, false}, Case{{"1", "1"}, true}}) {
        int finishes = 0;
        Window().Talk(Npc(kElder), c.lines, [&] { ++finishes; });
        Run(0.5F);
        EXPECT_EQ(Window().IsVisible(), c.opens);
        EXPECT_EQ(finishes, c.opens ? 0 : 1);
        // The callback holds a reference to this pass's counter, so the open talk is ended before
        // the counter goes out of scope.
        Window().finishedHandler();
        Run(0.5F);
    }
    int finishes = 0;
    // Without a speaker the talk is dropped altogether, and its finish action does not run either.
    Window().Talk(nullptr, {"Nobody."}, [&] { ++finishes; });
    EXPECT_EQ(finishes, 0);
}

TEST_F(NpcTalk, ButtonsStandByTheFlagsPlaceAndAFlagWithoutAButtonStillTakesOne) {
    MSG::MsgNpcTalkRes reply;
    reply.npcid = Npc(kFerryman)->GetID();
    reply.sysFlag = {2, 15, 13};
    Receive(MSG_NPC_TALK_RES, reply);
    Run(kReadSeconds);
    Next();
    // The buttons go up by 130 for each place in the flag list. Flag 2 is first and stands at 254;
    // flag 13 is third and stands at 254 + 2 * 130 = 514. Flag 15 has no button but keeps the
    // place at 384 empty.
    EXPECT_EQ(Find("NpcTalkUI/ButtonContainer/Button4")->LocalPosition(), Vec3(-212, 254, 0));
    EXPECT_EQ(Find("NpcTalkUI/ButtonContainer/Button13")->LocalPosition(), Vec3(-212, 514, 0));
    EXPECT_TRUE(IsShown("NpcTalkUI/ButtonContainer/Button13"));
    EXPECT_EQ(Window().QueuedTalks(), 1);
}

TEST_F(NpcTalk, ReadingAnNpcsLinesIsReportedOnlyWhereARowWaitsForIt) {
    // Her talk is over once her store's button has been pressed.
    TalkTo(kHairdresser);
    Next();
    Tap("NpcTalkUI/ButtonContainer/Button5");
    Run(kReadSeconds);
    ASSERT_EQ(Sent(MSG_NPC_TALK_FINISHED_REQ), 1);
    NpcHairStoreUI::Instance().SetVisible(false);
    Run(kReadSeconds);
    EXPECT_EQ(server.Wire().Last<MSG::MsgNpcTalkFinishedReq>(MSG_NPC_TALK_FINISHED_REQ)->param1, 1);

    TalkTo(kElder);
    // Four presses are more than the elder's three lines need, so the talk is certainly read past
    // its end, and still the count of reports stays at the hairdresser's 1.
    for (int line = 0; line < 4; ++line) {
        Next();
    }
    EXPECT_EQ(Sent(MSG_NPC_TALK_FINISHED_REQ), 1);
}

// The talk's finish action asks for the item; the reward's reply retires the talk, which runs it again.
TEST_F(NpcTalk, AnItemIsAskedForAgainWhenItsRewardRetiresTheTalkAndThenTheNpcSaysItsOwnLines) {
    TalkTo(kScamp);
    EXPECT_EQ(Shown(), "Look what I found by the fountain!");
    EXPECT_TRUE(IsShown("NpcTalkUI/ButtonContainer/NoThingButton"));
    Next();
    Next();
    EXPECT_EQ(Sent(MSG_NPC_SELECT_COMMAND_REQ), 2);
    EXPECT_FALSE(Window().IsVisible());
    EXPECT_TRUE(FightMgr::Instance().IsCheckCanFight());

    TalkTo(kScamp);
    EXPECT_EQ(Shown(), "Race you to the gate!");
}

TEST_F(NpcTalk, TheItemTalksButtonOutlivesItsHandlerAndLeavesTheNextTalksCancelInReach) {
    TalkTo(kScamp);
    Next();
    Next();
    ASSERT_FALSE(Window().IsVisible());
    // The reward window opened by the item is closed first, so that the nurse's talk starts with
    // nothing over it.
    RewardUI::Instance().SetVisible(false);
    Run(kReadSeconds);
    TalkTo(kNurse);
    Next();
    // The button left over from the item talk is still shown beside the nurse's own, so the tap on
    // cancel also checks that it does not cover that button.
    EXPECT_TRUE(IsShown("NpcTalkUI/ButtonContainer/NoThingButton"));
    Tap("NpcTalkUI/ButtonContainer/NoButton");
    Run(kReadSeconds);
    EXPECT_FALSE(Window().IsVisible());
}

using NpcTalkGallery = NpcTalk;

// The alias gives the screenshot tests a suite name of their own, so they can be selected or left
// out by a test filter while sharing the fixture.
TEST_F(NpcTalkGallery, TheItemButtonBesideALaterTalksButtons) {
    TalkTo(kScamp);
    Next();
    Next();
    RewardUI::Instance().SetVisible(false);
    Run(kReadSeconds);
    TalkTo(kNurse);
    Next();
    ShotAtEveryShape("npc_talk_after_an_item");
}

TEST_F(NpcTalk, AnItemReplyThatNamesAnotherNpcsRowShowsNothingAndTheTalkWaitsOn) {
    // The server's own answer is suppressed, so the reply built below is the only one the client
    // gets.
    server.Override(MSG_NPC_SELECT_COMMAND_REQ, [](sandbox::Session&, const Frame&) {});
    TalkTo(kScamp);
    Next();
    Next();
    ASSERT_TRUE(Window().IsVisible());
    MSG::MsgNpcSelectCommandRes reply;
    reply.npcId = Npc(kScamp)->GetID();
    reply.commandType = static_cast<std::uint32_t>(eNpcCommandType::eNCT_GetEventItem);
    // Everything else in the reply matches the talk on screen; only this row belongs to another
    // NPC, so it alone is the reason that no reward shows and the talk is kept.
    reply.param1 = 2;
    Receive(MSG_NPC_SELECT_COMMAND_RES, reply);
    Run(kReadSeconds);
    EXPECT_TRUE(Window().IsVisible());
    EXPECT_FALSE(RewardUI::Instance().IsVisible());
    EXPECT_FALSE(FightMgr::Instance().IsCheckCanFight()) << "the item's button still waits";
}

// These windows open over the talk, which goes on with whatever is queued behind it.
TEST_F(NpcTalk, TheArenaAndHuntingButtonsLeaveTheTalkWindowToTheNextTalk) {
    struct Case {
        const char* button;
        std::function<bool()> isOpen;
    };
    const Case cases[] = {
        {"NpcTalkUI/ButtonContainer/Button8", [] { return ArenaNewUI::Instance().IsVisible(); }},
        {"NpcTalkUI/ButtonContainer/Button9", [] { return HuntingZoneUI::Instance().IsVisible(); }},
    };
    for (const Case& c : cases) {
        MSG::MsgNpcTalkRes reply;
        reply.npcid = Npc(kFerryman)->GetID();
        // Both flags are sent on each pass, so the two buttons stand together and the case decides
        // which one is pressed.
        reply.sysFlag = {6, 7};
        Receive(MSG_NPC_TALK_RES, reply);
        Run(kReadSeconds);
        // It takes the ferryman to his last line, under which his buttons stand.
        Window().Talk(Npc(kElder), {"Queued behind."});
        Run(kReadSeconds);
        ASSERT_TRUE(IsShown(c.button));
        Tap(c.button);
        Run(kReadSeconds);
        EXPECT_TRUE(c.isOpen()) << c.button;
        EXPECT_TRUE(Window().IsVisible()) << c.button;
        EXPECT_EQ(Shown(), "Queued behind.") << c.button;
        // The queued talk is ended and both windows are hidden, whichever was opened, so the next
        // pass does not find a window left visible by this one.
        Window().finishedHandler();
        ArenaNewUI::Instance().SetVisible(false);
        HuntingZoneUI::Instance().SetVisible(false);
        Run(kReadSeconds);
    }
}

TEST_F(NpcTalk, AForcedTalkHoldsThePlayerOnlyUntilItsReplyOrATimeOut) {
    NpcTalkMgr& talk = NpcTalkMgr::Instance();
    server.WithSession([](sandbox::Session& session) { sandbox::RunGmCommand(session, "setlv 5"); });
    Run();
    // With the command left unanswered the hold can end only by one of the other ways tried below:
    // the time-out, a battle or a lost connection.
    server.Override(MSG_NPC_SELECT_COMMAND_REQ, [](sandbox::Session&, const Frame&) {});
    // Coming within 2 units of the trainer is enough to start the forced talk; the player need not
    // reach the exact spot.
    WalkMgr::Instance().OnWalkPostionAction(Npc(kTrainer)->GetPosition() + Vec3(2, 0, 0));
    Run();
    EXPECT_FALSE(talk.IsCanWalk());
    EXPECT_EQ(Sent(MSG_NPC_SELECT_COMMAND_REQ), 1);
    WalkMgr::Instance().OnWalkPostionAction(Npc(kTrainer)->GetPosition());
    Run();
    EXPECT_EQ(Sent(MSG_NPC_SELECT_COMMAND_REQ), 1) << "one at a time";

    RunFor(NpcTalkMgr::kForceTalkTimeOut);
    EXPECT_TRUE(talk.IsCanWalk());

    // The last hold has been released, so walking up again starts a new one. Each way out needs
    // its own fresh hold, or the check after it would pass without testing anything.
    WalkMgr::Instance().OnWalkPostionAction(Npc(kTrainer)->GetPosition());
    EXPECT_FALSE(talk.IsCanWalk());
    StageMgr::Instance().OnStartSwitchGameStageAction(eGameStage::eGS_Fight, eGameStage::eGS_Main);
    EXPECT_TRUE(talk.IsCanWalk());

    WalkMgr::Instance().OnWalkPostionAction(Npc(kTrainer)->GetPosition());
    EXPECT_FALSE(talk.IsCanWalk());
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(talk.IsCanWalk());
}

// Special NPCs are asked in order, after any entry of an injector; a flow that has ended frees the window.
TEST_F(NpcTalk, AnEntryGoesFirstThenTheHatchNpcBeforeTheFossilNpc) {
    // Hands the client a talk reply with chosen flags directly, so an NPC can be given a special
    // role that the server would not send for him.
    const auto reply = [this](std::uint32_t cfgId, List<std::uint32_t> flags) {
        MSG::MsgNpcTalkRes talk;
        talk.npcid = Npc(cfgId)->GetID();
        talk.sysFlag = std::move(flags);
        Receive(MSG_NPC_TALK_RES, talk);
        Run(kReadSeconds);
    };
    SpecificNpcTalkMgr& specific = NpcTalkMgr::Instance().GetSpecificNpcMgr();
    Injector entry(Npc(kElder)->GetID(), 5);
    NpcTalkMgr::Instance().RegInjector(&entry);
    // Flag 12 would hand the talk to the egg handler, but the elder also has an injector entry,
    // and that is carried out instead.
    reply(kElder, {12});
    EXPECT_EQ(entry.selected, List<std::uint32_t>{5});
    EXPECT_FALSE(specific.IsHandling()) << "the egg NPC was not asked";
    NpcTalkMgr::Instance().UnRegInjector(&entry);

    // The fossil flag 14 is listed before the hatch flag 11 and yet the hatch handler takes the
    // talk: the order of the handlers decides, not the order of the flags.
    reply(kFerryman, {14, 11});
    EXPECT_TRUE(specific.GetHandler<HatchNpcTalk>()->IsHandle());
    EXPECT_FALSE(specific.GetHandler<FossileNpcTalk>()->IsHandle());
    // The hatch flow is ended here, so that IsHandling below can be true only because of the
    // fossil handler.
    specific.GetHandler<HatchNpcTalk>()->clear();

    // Without a fossil in the bag the fossil NPC only talks; the handler keeps him until he leaves the scene.
    reply(kFerryman, {14});
    EXPECT_TRUE(specific.IsHandling());
    while (Window().IsVisible()) {
        Next();
    }
    EXPECT_TRUE(specific.IsHandling());
    // Reading the lines to the end did not release the handler; taking the NPC out of the scene
    // does.
    SceneObjectMgr::Instance().RemoveObject(eSceneNodeType::eGOT_Npc, Npc(kFerryman)->GetID());
    EXPECT_FALSE(specific.IsHandling());
}

// The press that opens a hatch NPC's menu reads past the last line and closes the talk window. A flow left
// open outlives the talks that come after it.
TEST_F(NpcTalk, AFlowsMenuClosesTheTalkWindowAndAnOpenFlowOutlivesLaterTalks) {
    // Presses until the menu opens, giving up after 8 presses or when the talk window closes
    // without it, so a broken flow fails instead of looping. The assertion inside leaves only this
    // lambda, and the test itself runs on after a failure.
    const auto openMenu = [this] {
        TalkTo(kHatchKeeper);
        for (int press = 0; press < 8 && !NpcHatchTalkUI::Instance().IsVisible() && Window().IsVisible();
             ++press) {
            Next();
        }
        ASSERT_TRUE(NpcHatchTalkUI::Instance().IsVisible());
    };
    openMenu();
    EXPECT_FALSE(Window().IsVisible());

    // Leaving the menu by cancel leaves the flow open too: it ends only with its closing lines.
    SpecificNpcTalkMgr& specific = NpcTalkMgr::Instance().GetSpecificNpcMgr();
    Tap("NpcHatchTalkUI/ButtonContainer/CancelButton");
    Run(kReadSeconds);
    EXPECT_FALSE(NpcHatchTalkUI::Instance().IsVisible());
    EXPECT_TRUE(specific.IsHandling());

    // The parent choice closed without a parent leaves the flow open.
    openMenu();
    Tap("NpcHatchTalkUI/ButtonContainer/GiveButton");
    Run(kReadSeconds);
    // The choice is closed without picking a pet, so no closing lines are said and the flow stays
    // open for the check after the elder's talk.
    HatchSelectPetUI::Instance().SetVisible(false);
    ASSERT_TRUE(specific.IsHandling());
    Window().Talk(Npc(kElder), {"Off you go."}, {});
    Run(kReadSeconds);
    Next();
    EXPECT_FALSE(Window().IsVisible()) << "the next press past the last line closes the window";
    EXPECT_TRUE(specific.IsHandling());
}

}  // namespace
// The egg NPC answers a collected egg only; a refusal leaves the flow as it stood, with no line or hint.
TEST_F(NpcTalk, ARefusedEggIsAnsweredWithNothingAndTheEggNpcStaysServed) {
    // The client is told of a waiting egg before the talk reply arrives, so the egg handler has
    // something to serve when it is asked.
    MSG::MsgHatchPetHatchEggInfoRes waiting;
    waiting.isHaveEgg = true;
    Receive(MSG_HATCHPET_HATCHEGG_INFO_RES, waiting);
    MSG::MsgNpcTalkRes talk;
    talk.npcid = Npc(kEggKeeper)->GetID();
    talk.sysFlag = {12};
    Receive(MSG_NPC_TALK_RES, talk);
    Run(kReadSeconds);
    const auto egg = NpcTalkMgr::Instance().GetSpecificNpcMgr().GetHandler<EggNpcTalk>();
    ASSERT_TRUE(egg->IsHandle());

    MSG::MsgHatchPetGetHatchEggRes refused;
    // A nonzero code marks the refusal. The handler was already serving before it, so the check
    // below shows that the refusal did not end the flow.
    refused.errorCode = 1;
    Receive(MSG_HATCHPET_GET_HATCHEGG_RES, refused);
    Run(kReadSeconds);
    EXPECT_TRUE(egg->IsHandle());
    EXPECT_FALSE(HintsUI::Instance().IsVisible());
}

}  // namespace wm
