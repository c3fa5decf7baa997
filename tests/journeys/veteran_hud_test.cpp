#include "engine/base/format.h"
#include "protocol/battle/invite_pvp.pb.h"
#include "social/friends/friend_mgr.h"
#include "support/game/hud_clear.h"
#include "support/game/journey.h"
#include "support/game/second_player.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/npc/npc_object.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kNurse = 100002;
constexpr std::uint32_t kRivalSpecies = 4;
constexpr Vec3 kBesideAnNpc{1.8F, 0, 0};

// A long-time player's HUD holds every icon that the functions and events bring; at each of the screen's
// shapes none may lie over another, nor over a townsperson's name.
TEST_F(Journey, VeteranHud) {
    if (!EnterWorldAsVeteran()) {
        return;
    }
    CloseTheFirstChargeOffer();
    WaitUntilSteadyOnScreen("MainIconUI/BagButton");
    const auto lookAround = [this](std::string_view where, bool firstView = false) {
        for (const test::ScreenShape& shape : {test::kScreen16x9, test::kScreen20x9, test::kScreen4x3}) {
            SetScreen(shape);
            RunFor(0.5F);
            EXPECT_EQ(test::OverlappingControls(), "") << where << " at " << shape.name;
            if (firstView) {
                EXPECT_EQ(test::HiddenNamePlate(), "") << where << " at " << shape.name;
            }
            Shot(Format("veteran_hud_{0}_{1}", where, shape.name));
        }
    };
    lookAround("open", true);

    MSG::MsgInvitePvpInviteReq challenge;
    challenge.userId = PlayerMgr::Instance().GetDBID();
    JoinSecondPlayer("Wren", kRivalSpecies).Send(MSG_INVITEPVP_INVITE_REQ, challenge);
    Gm("standing fair The harvest fair is on in the village square!");
    WaitFor("InvitePvpUI/FightButton");
    WaitFor("BrocastUI");
    lookAround("busy");

    const Vec3 arrival = PlayerMgr::Instance().GetPlayerObject()->GetPosition();
    // Within the nurse's reach, where the context button stands in for the bottom icons.
    const Vec3 besideTheNurse = Npc(kNurse)->GetPosition() + kBesideAnNpc;
    PlayerMgr::Instance().GetPlayerObject()->SetPosition(besideTheNurse);
    WalkMgr::Instance().SetPosition(besideTheNurse, true);
    WaitFor("MainIconUI/NpcTalkButton");
    lookAround("talk");

    // What the HUD leaves on screen beside the chat window, the marquee among it.
    Tap("ChatMiniUI/OpenChatButton");
    WaitFor("ChatUI");
    lookAround("chat");

    // A whisper from a friend's row: the chat over a full-screen window, whose own currency bar stays.
    Tap("ChatUI/Container/CloseButton");
    WaitUntilGone("ChatUI");
    PlayerMgr::Instance().GetPlayerObject()->SetPosition(arrival);
    WalkMgr::Instance().SetPosition(arrival, true);
    WaitFor("MainIconUI/FriendButton");
    Tap("MainIconUI/FriendButton");
    WaitFor("FriendUI");
    const std::uint64_t friendId = FriendMgr::Instance().GetAllFriendInfo(eFT_Friend).Keys().front();
    Tap(Format("FriendUI/FriendContainer/FriendContainer/ScrollView/Grid/{0}/ButtonContainer/ChatButton",
               friendId));
    WaitFor("ChatUI");
    lookAround("chat_over_friends");
    Tap("ChatUI/Container/CloseButton");
    WaitUntilGone("ChatUI");
    EXPECT_TRUE(IsShown("CurrencyUI"));
    Tap("FriendUI/BackButton");
    WaitUntilGone("FriendUI");

    // Whatever of the quest tracker the icons leave in sight starts the walk, at every shape.
    WaitFor("QuestUI/Container/QuestWidget");
    for (const test::ScreenShape& shape : {test::kScreen16x9, test::kScreen20x9, test::kScreen4x3}) {
        SetScreen(shape);
        RunFor(0.5F);
        for (const char* part : {"QuestTypeLabel", "TitleLabel", "QuestLabel"}) {
            Tap(Format("QuestUI/Container/QuestWidget/{0}", part));
            EXPECT_TRUE(RunUntil([] { return AutoWalkMgr::Instance().IsAutoWalk(); }))
                << part << " at " << shape.name;
            AutoWalkMgr::Instance().Clear(false);
        }
    }
}

}  // namespace
}  // namespace wm
