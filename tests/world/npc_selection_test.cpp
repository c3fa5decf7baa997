/*
 * Checks how a touch on an NPC becomes a talk request, and beside it the talk pose, the quest
 * range check, event conditions and the talk text filter. A touch goes through
 * TargetSceneObjectMgr: within reach one MSG_NPC_TALK_REQ goes out, beyond it AutoWalkMgr first
 * walks the player up and the request follows the walk. The tests place the player, touch, let
 * time pass and then count messages on the server's wire, in that order, since the place at the
 * touch decides between the two.
 */
#include "config/msg_cfg_tool.h"
#include "engine/anim/animator.h"
#include "engine/gui/text/markup.h"
#include "engine/scene/node.h"
#include "items/item_mgr.h"
#include "protocol/system/player.pb.h"
#include "protocol/world/gym.pb.h"
#include "protocol/world/npc.pb.h"
#include "quests/talk/npc_talk_content_tool.h"
#include "sandbox/features/inventory.h"
#include "support/game/npc_world.h"
#include "support/game/wire.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_event_tool.h"
#include "world/npc/npc_mgr.h"
#include "world/npc/npc_object.h"
#include "world/npc/npc_walk_around.h"
#include "world/objects/scene_helper_mgr.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/target_scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

class NpcSelection : public test::NpcWorld {
protected:
    NpcSelection() { WaitForTownsfolk(); }

    void Touch(std::uint32_t cfgId) {
        TargetSceneObjectMgr::Instance().OnSelectedTargetAction(Npc(cfgId), Npc(cfgId)->GetPosition());
    }

    std::uint32_t TalkRequests() { return server.Wire().Count(MSG_NPC_TALK_REQ); }
};

TEST_F(NpcSelection, ATouchWithinReachTalksAtOnceAndOneBeyondWalksUpFirst) {
    const Vec3 nurse = Npc(kNurse)->GetPosition();
    // On the ground the player is 1.8 away, though 5.3 in a straight line, so only a flat measure
    // puts the nurse within reach.
    PlacePlayer(nurse + Vec3(1.8F, 5, 0));
    Touch(kNurse);
    EXPECT_FALSE(AutoWalkMgr::Instance().IsAutoWalk()) << "height does not count";
    Run();
    EXPECT_EQ(TalkRequests(), 1);

    PlacePlayer(nurse + Vec3(1.81F, 0, 0));
    Touch(kNurse);
    EXPECT_TRUE(AutoWalkMgr::Instance().IsAutoWalk());
    Touch(kElder);
    Run(3);
    EXPECT_EQ(TalkRequests(), 2) << "a touch during the walk is ignored";
    EXPECT_EQ(server.Wire().Last<MSG::MsgNpcTalkReq>(MSG_NPC_TALK_REQ)->npcid, Npc(kNurse)->GetID());
}

// Straight at the touched point, even when that leaves one of the two in front of the other on screen.
TEST_F(NpcSelection, AWalkUpStopsOnTheLineFromThePlayerShortOfTheTouch) {
    constexpr float kTouchBeforeHer = 1;
    // A walk ends once the player is within a stride of its end.
    constexpr float kArrival = 0.2F;
    const Handle<Node>& camera = SceneHelperMgr::Instance().GetMainCamera();
    ASSERT_TRUE(camera);
    // Drops the height of the camera's view and keeps the ground direction at length 1, so that
    // distances along it are plain units. Player, touched point and elder then lie on one line, 4,
    // 1 and 0 before the elder.
    const Vec3 sight = Normalized(Vec3(camera->Forward().x, 0, camera->Forward().z));
    const Vec3 elder = Npc(kElder)->GetPosition();
    PlacePlayer(elder - sight * 4.0F);
    TargetSceneObjectMgr::Instance().OnSelectedTargetAction(Npc(kElder), elder - sight * kTouchBeforeHer);
    ASSERT_TRUE(AutoWalkMgr::Instance().IsAutoWalk());
    ASSERT_TRUE(RunUntil([] { return !AutoWalkMgr::Instance().IsAutoWalk(); }));
    const Vec3 stop = PlayerMgr::Instance().GetPlayerObject()->GetPosition() - elder;
    // The ground direction turned by a right angle: its dot product with sight is zero, so it
    // measures sideways drift alone.
    const Vec3 across(sight.z, 0, -sight.x);
    EXPECT_NEAR(glm::dot(stop, across), 0, 0.05F) << "on the line";
    EXPECT_NEAR(-glm::dot(stop, sight), kTouchBeforeHer + NpcMgr::kWalkShortOfHit, kArrival);
    Run();
    EXPECT_EQ(TalkRequests(), 1);
}

TEST_F(NpcSelection, AnNpcThatLeavesDuringTheWalkIsNotTalkedTo) {
    PlacePlayer(Npc(kShopkeeper)->GetPosition() + Vec3(6, 0, 0));
    Touch(kShopkeeper);
    SceneObjectMgr::Instance().RemoveObject(eSceneNodeType::eGOT_Npc, Npc(kShopkeeper)->GetID());
    Run(3);
    EXPECT_EQ(TalkRequests(), 0);
    EXPECT_FALSE(NpcMgr::Instance().GetTargetObject());
}

TEST_F(NpcSelection, EachTalkPoseEndsAfterItsOwnClipWhateverComesAfterIt) {
    const Handle<NpcWalkAround> walk = Npc(kNurse)->GetNpcWalkAround();
    const Handle<Animator> animator = Npc(kNurse)->GetSceneNode()->GetInChildren<Animator>();
    ASSERT_TRUE(animator && animator->Controller());
    const Ref<AnimationClip> clip = animator->FindClip("Talk");
    ASSERT_TRUE(clip && clip->length > 0.5F);
    const float clipSeconds = clip->length / animator->Speed();

    walk->SetTalk(true);
    Run(clipSeconds / 2);
    // Started at half time, the second pose still has nearly half a clip left at the check below,
    // so only the first one's end can clear IsTalk there.
    walk->SetTalk(true);
    EXPECT_TRUE(animator->GetBool("IsTalk"));
    Run(clipSeconds / 2 + 0.1F);
    EXPECT_FALSE(animator->GetBool("IsTalk")) << "the first pose's end is not put off by the second";
    // Holds are counted by SetTalk calls, apart from the pose: two calls with true need two with
    // false before the count is 0 again.
    EXPECT_EQ(walk->HoldCount(), 2);
    walk->SetTalk(false);
    walk->SetTalk(false);
    EXPECT_EQ(walk->HoldCount(), 0);
}

TEST_F(NpcSelection, TheQuestCheckReachesFourAndLeavesOutItsEdge) {
    // A place whose distances are exact in floats.
    const Vec3 elder(2, 0, 2);
    Npc(kElder)->SetPosition(elder);
    struct Case {
        float away;
        bool inRange;
    };
    // With the 3 units of height counted, 3.9 away would be about 4.9 and out of range, so the
    // first case also shows that height is left out.
    for (const Case c : {Case{3.9F, true}, Case{4, false}}) {
        PlacePlayer(elder + Vec3(0, 3, c.away));
        EXPECT_EQ(NpcMgr::Instance().IsTalkNpcInRankge(kElder), c.inRange) << c.away;
    }
    EXPECT_FALSE(NpcMgr::Instance().IsTalkNpcInRankge(999));
}

TEST_F(NpcSelection, EventConditionsFollowThePlayersOwnData) {
    // The items are given on the server, and Run lets the change reach the client, whose data the
    // conditions read.
    server.WithSession([](sandbox::Session& session) { sandbox::GiveItem(session, 7001, 2); });
    Run();
    constexpr std::uint32_t kGym = 99;
    MSG::MsgGymInfoSync gyms;
    gyms.gymInfo.push_back(MakeRef<MSG::MsgGymInfo>());
    gyms.gymInfo.back()->gymId = kGym;
    gyms.gymInfo.back()->finishCnt = 2;
    test::Deliver(MSG_GYM_INFO_SYNC, gyms);
    // Owned items hold from the asked number up: with two of 7001, asking 2 is true and 3 false. A
    // gym with 2 wins meets 2 but not 3, whatever param2 says, and a gym without a record fails
    // even when 0 wins are asked.
    struct Case {
        eNpcEventTriggerType type;
        std::uint32_t param1;
        std::uint32_t param2;
        bool holds;
        std::uint32_t eventParam2 = 0;
    };
    using enum eNpcEventTriggerType;
    // A gym's wins are counted against the event's second parameter.
    for (const Case c : {Case{eNETT_PlayerLevel, 1, 0, true}, Case{eNETT_PlayerLevel, 2, 0, false},
                         Case{eNETT_OwnItem, 7001, 2, true}, Case{eNETT_OwnItem, 7001, 3, false},
                         Case{eNETT_PetDex, 1000, 0, true}, Case{eNETT_NpcNormalTalkFinished, 0, 0, false},
                         Case{eNETT_WinGym, kGym, 5, true, 2}, Case{eNETT_WinGym, kGym, 0, false, 3},
                         Case{eNETT_WinGym, kGym + 1, 0, false}, Case{eNETT_None, 0, 0, false}}) {
        const auto row = MakeRef<NpcEventTriggerConfig>();
        row->TriggerType = c.type;
        row->TriggerParam1 = c.param1;
        row->TriggerParam2 = c.param2;
        row->EventParam2 = c.eventParam2;
        EXPECT_EQ(NpcEventTool::IsNpcEventTriggered(row), c.holds)
            << static_cast<int>(c.type) << " " << c.param1;
    }
    MSG::MsgNpcStatusSync status;
    status.giveItemState = {1, 31};
    Npc(kScamp)->SetMsgStatusInfo(MakeRef<MSG::MsgNpcStatusSync>(status));
    EXPECT_TRUE(NpcEventTool::IsGotNpcItem(*Npc(kScamp), 1));
    EXPECT_FALSE(NpcEventTool::IsGotNpcItem(*Npc(kScamp), 31)) << "not one of the NPC's rows";
}

TEST_F(NpcSelection, TheFilterFillsThePlaceholdersAndEscapesWhatItPutsIn) {
    MSG::MsgPlayerChangeNameRes renamed;
    renamed.rolename = "[b]Robin";
    Receive(MSG_PLAYER_CHANGE_NAME_RES, renamed);
    const std::string line =
        NpcTalkContentTool::TalkContentFilter("{PLAYER_NAME} and {PLAYER_NAME}, {nickname}");
    EXPECT_EQ(line.find("[b]"), std::string::npos) << line;
    // Strip gives back what a reader sees, so the escaped name must come out with its brackets, at
    // both places where it was put in.
    EXPECT_EQ(Markup::Strip(line), "[b]Robin and [b]Robin, " + MsgCfgTool::GetMessage("NikeName_MaleSex"))
        << line;
}

}  // namespace
}  // namespace wm
