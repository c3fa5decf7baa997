/*
 * Checks the life of pets that stand in the scene, and the talk and the challenge that start from
 * them. A pet needs two messages: a record, which is only stored, and then a status that makes it
 * visible and so builds the object. Talking goes through ScenePetTalkMgr, which sends either a
 * talk request or a challenge; the test plays the server's reply, and the line then shows in
 * ScenePetTalkUI. Throughout, WalkMgr tells whether the player is held, and ScenePetFightMgr
 * whether a battle may begin.
 */
#include <limits>

#include "engine/gui/label.h"
#include "engine/gui/text/markup.h"
#include "login/login_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/world/scene_pet.pb.h"
#include "protocol/world/walk.pb.h"
#include "support/game/npc_world.h"
#include "support/game/wire.h"
#include "support/log_check.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"
#include "world/scene_pets/scene_pet_config_info.h"
#include "world/scene_pets/scene_pet_fight_mgr.h"
#include "world/scene_pets/scene_pet_object.h"
#include "world/scene_pets/scene_pet_talk_mgr.h"
#include "world/scene_pets/scene_pet_talk_ui.h"

namespace wm {
namespace {

constexpr std::uint32_t kPet = 710000001;
constexpr Vec3 kPlace{6, 0, -2};

class ScenePets : public test::NpcWorld {
protected:
    // The talk window must be set up before a line is shown, as the tests read its label and tap
    // its button by path.
    ScenePets() { ScenePetTalkUI::Instance().Init(); }

    // The species travels as a float, so a test can send values that are no valid key. A row of 0
    // means that the pet has no row of its own in the table and falls back on defaults.
    static Ref<MSG::MsgScenePetObject> Record(std::uint32_t id, float species, std::uint32_t row = 0) {
        const auto record = MakeRef<MSG::MsgScenePetObject>();
        record->id = id;
        record->scenePetId = row;
        record->petCfgId = species;
        record->x = kPlace.x;
        record->z = kPlace.z;
        record->scale = 1;
        return record;
    }

    // Only stores the record; no object stands until SetVisible follows for the same id.
    void Announce(const Ref<MSG::MsgScenePetObject>& record) {
        MSG::MsgScenePetObjectSync sync;
        sync.scenePetObject = record;
        Receive(MSG_SCENEPET_OBJECT_SYNC, sync);
    }

    void SetVisible(std::uint32_t id, bool isVisible) {
        MSG::MsgScenePetStatusSync status;
        status.objId = id;
        status.isVisible = isVisible;
        Receive(MSG_SCENEPET_STATUS_SYNC, status);
        Run();
    }

    void SetFightState(std::uint32_t id, bool isFightState) {
        MSG::MsgScenePetFightStateRes state;
        state.objId = id;
        state.isFightState = isFightState;
        Receive(MSG_SCENEPET_FIGHTSTATE_RES, state);
    }

    void CommandReply(std::uint32_t errorCode) {
        MSG::MsgScenePetSelectCommandRes reply;
        reply.scenePetId = kPet;
        reply.commandType = 1;
        reply.errorCode = errorCode;
        Receive(MSG_SCENEPET_SELECT_COMMAND_RES, reply);
        Run(1);
    }

    // Gives null while no such object stands, which is how the tests tell that a pet is absent.
    static Ref<ScenePetObject> Pet(std::uint32_t id = kPet) {
        return SceneObjectMgr::Instance().GetObject(eSceneNodeType::eGOT_ScenePet, id).As<ScenePetObject>();
    }

    std::uint32_t Sent(MsgTypes type) { return server.Wire().Count(type); }
    std::string Bubble() { return Get<Label>("ScenePetTalkUI/Container/InfoLabel")->Text(); }

    static bool CanWalk() { return WalkMgr::Instance().IsCanWalk(); }

    void ShowPet(const Ref<MSG::MsgScenePetObject>& record) {
        Announce(record);
        SetVisible(record->id, true);
        ASSERT_TRUE(Pet(record->id));
    }

    // Time passes before the tap so that the line is up and can be tapped, and after it so that
    // the window has closed and the line's end has run before the caller checks.
    void TapThrough() {
        Run(1);
        Tap("ScenePetTalkUI/Container/NextButton");
        Run(1);
    }
};

TEST_F(ScenePets, AnObjectStandsWhileItsRecordIsKnownAndItIsVisible) {
    SetVisible(kPet, true);
    EXPECT_FALSE(Pet()) << "a status before the record";

    Announce(Record(kPet, 7));
    // A second record under a known id is ignored as a whole: neither species 10 nor x 1 reaches
    // the object, which keeps 7 and x 6.
    const Ref<MSG::MsgScenePetObject> second = Record(kPet, 10);
    second->x = 1;
    Announce(second);
    SetVisible(kPet, true);
    ASSERT_TRUE(Pet());
    EXPECT_EQ(Pet()->GetPetConfig()->ID, 7) << "the first record stays";
    EXPECT_FLOAT_EQ(Pet()->GetPosition().x, kPlace.x);

    // Hiding removes the object but not its record, so showing it again needs no new announcement.
    // Only a leave of the right kind or a disconnect drops the record.
    SetVisible(kPet, false);
    EXPECT_FALSE(Pet());
    SetVisible(kPet, true);
    EXPECT_TRUE(Pet()) << "from the kept record";

    MSG::LeaveSync leave;
    leave.objecttype = static_cast<std::uint32_t>(eSceneNodeType::eGOT_Npc);
    leave.objid = kPet;
    Receive(MSG_LEAVE_SYNC, leave);
    Run();
    EXPECT_TRUE(Pet()) << "another kind's leave";
    leave.objecttype = static_cast<std::uint32_t>(eSceneNodeType::eGOT_ScenePet);
    Receive(MSG_LEAVE_SYNC, leave);
    Run();
    EXPECT_FALSE(Pet());
    SetVisible(kPet, true);
    EXPECT_FALSE(Pet()) << "the record left too";

    Announce(Record(kPet, 7));
    LoginMgr::Instance().OnDisConnecAction();
    // No object was shown before the disconnect, so what is missing now can only be the record.
    SetVisible(kPet, true);
    EXPECT_FALSE(Pet()) << "forgotten with the connection";
}

TEST_F(ScenePets, ARecordOfNoSpeciesMakesNothingAndTheScaleIsTheRecords) {
    // Not a number, a negative and a value beyond any 32-bit integer. C++ leaves the conversion of
    // a float undefined when its truncated value does not fit the integer type, so the range has
    // to be checked before the cast.
    const float noSpecies[] = {std::numeric_limits<float>::quiet_NaN(), -7, 1e12F};
    std::uint32_t id = kPet;
    for (const float species : noSpecies) {
        // The id is raised first, giving a new one to each case. With a repeated id the earlier
        // record would stay and the new species would never be looked at.
        Announce(Record(++id, species));
        SetVisible(id, true);
        EXPECT_FALSE(Pet(id)) << species;
    }
    test::AllowErrors("no config key");

    for (const float scale : {0.005F, -2.0F}) {
        // 7.9 is cut to key 7, not rounded to 8. The scale is taken as sent, with no lower limit
        // and with its sign, so 0.005 and -2 both arrive on the node unchanged.
        const Ref<MSG::MsgScenePetObject> record = Record(++id, 7.9F);
        record->scale = scale;
        ShowPet(record);
        EXPECT_EQ(Pet(id)->GetPetConfig()->ID, 7) << "truncated";
        EXPECT_FLOAT_EQ(Pet(id)->GetSceneNode()->LocalScale().x, scale);
    }
}

// Row 0 leaves the default reach in place, while row 2 supplies a reach of 2.
TEST_F(ScenePets, TheReachIsTheRowsWhenAboveATenth) {
    ShowPet(Record(kPet, 7));
    EXPECT_FLOAT_EQ(Pet()->GetTalkRange(), ScenePetObject::kDefaultTalkRange);
    EXPECT_TRUE(Pet()->IsRotation()) << "without a row";
    ShowPet(Record(kPet + 1, 10, 2));
    EXPECT_FLOAT_EQ(Pet(kPet + 1)->GetTalkRange(), 2);
}

TEST_F(ScenePets, AnOrdinaryPetSaysItsOwnLineAsPlainTextWhileThePlayerWaits) {
    const Ref<MSG::MsgScenePetObject> record = Record(kPet, 7);
    // The markup in the record's own text must be shown as characters. The label therefore holds
    // the escaped form, and a bare "[b]" in it would be drawn as bold.
    record->talkContent = "Baa [b]baa[/b]";
    ShowPet(record);
    ScenePetTalkMgr::Instance().TalkToScenePet(Pet());
    Run();
    EXPECT_EQ(Sent(MSG_SCENEPET_TALK_REQ), 1);

    MSG::MsgScenePetTalkRes reply;
    reply.objid = kPet;
    // The line waits for this reply; talking by itself only sends the request. From the reply
    // until the tap the player cannot walk.
    Receive(MSG_SCENEPET_TALK_RES, reply);
    Run(1);
    EXPECT_TRUE(ScenePetTalkUI::Instance().IsVisible());
    EXPECT_EQ(Bubble(), Markup::Escape("Baa [b]baa[/b]")) << "not bold";
    EXPECT_FALSE(CanWalk());
    TapThrough();
    EXPECT_FALSE(ScenePetTalkUI::Instance().IsVisible());
    EXPECT_TRUE(CanWalk());
}

TEST_F(ScenePets, AChallengeHoldsThePlayerUntilItIsRefusedOrTheConnectionDrops) {
    // Swallows the request, so the sandbox server sends no answer of its own and the test decides
    // when and how the challenge is answered.
    server.Override(MSG_SCENEPET_SELECT_COMMAND_REQ, [](sandbox::Session&, const Frame&) {});
    ShowPet(Record(kPet, 13));
    SetFightState(kPet, true);
    ScenePetFightMgr& fight = ScenePetFightMgr::Instance();
    ScenePetTalkMgr::Instance().TalkToScenePet(Pet());
    // The second call comes while the first is still unanswered and must not send another request.
    ScenePetTalkMgr::Instance().TalkToScenePet(Pet());
    Run();
    EXPECT_EQ(Sent(MSG_SCENEPET_SELECT_COMMAND_REQ), 1) << "once for the pet under way";
    EXPECT_EQ(Sent(MSG_SCENEPET_TALK_REQ), 0);
    EXPECT_FALSE(CanWalk());
    EXPECT_FALSE(fight.IsCanFight());

    // A refusal undoes everything the challenge set: the player may walk and the pet's fight state
    // is cleared. That is why the state is set again before the next attempt.
    CommandReply(1);
    EXPECT_TRUE(CanWalk());
    EXPECT_TRUE(fight.IsCanFight());
    EXPECT_FALSE(fight.IsInFightState(kPet)) << "refused";

    SetFightState(kPet, true);
    ScenePetTalkMgr::Instance().TalkToScenePet(Pet());
    Run(60);
    EXPECT_FALSE(CanWalk()) << "the server decides, however long it takes";

    // Acceptance comes in two steps. The reply brings up a line, and only tapping it through makes
    // IsCanFight true; the player stays held past that point, and the pet remains the one to be
    // fought.
    CommandReply(0);
    EXPECT_FALSE(fight.IsCanFight()) << "the line first";
    TapThrough();
    EXPECT_TRUE(fight.IsCanFight());
    Run(60);
    EXPECT_FALSE(CanWalk()) << "until the battle";
    EXPECT_EQ(fight.GetScenePetObject(), Pet());

    // With the connection gone no battle can follow, so the hold must be released here or the
    // player would stay stuck.
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(CanWalk());
    EXPECT_FALSE(fight.IsInFightState(kPet));
}

// Lines shown over the fight line drop its end unrun, so that line lets no battle in.
TEST_F(ScenePets, AReplacedFightLineLetsNoBattleIn) {
    server.Override(MSG_SCENEPET_SELECT_COMMAND_REQ, [](sandbox::Session&, const Frame&) {});
    ShowPet(Record(kPet, 13));
    SetFightState(kPet, true);
    ScenePetTalkMgr::Instance().TalkToScenePet(Pet());
    Run();
    // Accepted, so the fight line is on show when the next call replaces it.
    CommandReply(0);
    ScenePetTalkUI::Instance().Talk(Pet(), nullptr, "Something else");
    Run(1);
    EXPECT_FALSE(ScenePetFightMgr::Instance().IsCanFight());
    EXPECT_EQ(Bubble(), "Something else");
}

TEST_F(ScenePets, APetAboveThePlayersLevelSaysSoAndIsNotChallenged) {
    ShowPet(Record(kPet, 16, 4));
    // Puts the pet in the state in which the other tests get a challenge, so the level alone
    // accounts for the missing request. The refusal is shown without any reply from the server.
    SetFightState(kPet, true);
    ScenePetTalkMgr::Instance().TalkToScenePet(Pet());
    Run(1);
    EXPECT_EQ(Sent(MSG_SCENEPET_SELECT_COMMAND_REQ), 0);
    EXPECT_EQ(Bubble(), "Glimmel looks you over and turns away. Come back at level 3.");
    TapThrough();
    EXPECT_TRUE(CanWalk());
}

TEST_F(ScenePets, APlacementMarkerKeepsWhereItWokeAndSaysTheStandardLine) {
    const Handle<Node> parent = Node::Create("Meadow");
    parent->SetPosition({10, 0, 0});
    const Handle<Node> marker = Node::Create("Marker", parent);
    // Must come before the component is added, because the component takes its position on waking.
    // It keeps the world position: the parent's (10, 0, 0) plus the local (1, 2, 3) gives (11, 2,
    // 3).
    marker->SetLocalPosition({1, 2, 3});
    const Handle<ScenePetConfigInfo> info = marker->Add<ScenePetConfigInfo>();
    EXPECT_EQ(info->initPos, Vec3(11, 2, 3));
    EXPECT_EQ(info->talk, "Hello there!");
    EXPECT_FLOAT_EQ(info->walkSpeed, 1);
    EXPECT_FLOAT_EQ(info->walkRange, 4);
    EXPECT_FLOAT_EQ(info->talkRange, 0);
}

}  // namespace
}  // namespace wm
