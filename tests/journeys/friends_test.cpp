#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "protocol/activity/friend.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "social/friends/friend_mgr.h"
#include "support/game/journey.h"
#include "support/game/second_player.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/proxy_player_object.h"

namespace wm {
namespace {

using test::Journey;

constexpr char kHudRedPoint[] = "MainIconUI/FriendButton/RedSprite";
constexpr std::uint64_t kJuniper = 900000001;
constexpr std::uint64_t kTobin = 900000002;

const FriendMgr& Friends() {
    return FriendMgr::Instance();
}

std::string Row(std::string_view page, std::uint64_t id) {
    return Format("FriendUI/FriendContainer/{0}/ScrollView/Grid/{1}", page, id);
}

std::string Grid(std::string_view page) {
    return Format("FriendUI/FriendContainer/{0}/ScrollView/Grid", page);
}

/// The shown row that names the player: the applicants and the blocked are not named after them.
Handle<Node> RowShowing(const Handle<Node>& grid, std::string_view name) {
    for (const Handle<Node>& row : grid->Children()) {
        if (row->ActiveSelf() && row->Get<Label>("NameLabel")->Text() == name) {
            return row;
        }
    }
    return nullptr;
}

constexpr char kCard[] = "ProxyPlayerNewInfoUI";
constexpr char kBlock[] = "ProxyPlayerNewInfoUI/ButtonContainer/AddBlackListButton";
constexpr std::uint32_t kWrensSpecies = 4;
constexpr int kVillage = 1;
constexpr float kAStep = 1.2F;
// How far apart two players stand at the least.
constexpr float kPersonalSpace = 1.4F;

/// Where the other player's figure stands in the client's world, if it is there.
std::optional<Vec3> FigureOf(std::uint64_t playerId) {
    for (const auto& [id, object] : SceneObjectMgr::Instance().GetAllObjects(eSceneNodeType::eGOT_Player)) {
        const Ref<ProxyPlayerObject> other = object.As<ProxyPlayerObject>();
        if (other && other->GetProxyPlayerInfo()->dbid == playerId) {
            return other->GetPosition();
        }
    }
    return std::nullopt;
}

TEST_F(Journey, Friends) {
    EnterWorld();
    ReachLevel(8);
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    ShootEveryAction();
    // Two wanderers asked to be friends before the function opened: the window's opening lights their tab.
    WaitFor("MainIconUI/FriendButton");
    Tap("MainIconUI/FriendButton");
    WaitFor("FriendUI");
    Settle();
    EXPECT_TRUE(IsShown("FriendUI/NoFriendWidget"));
    EXPECT_TRUE(IsShown("FriendUI/TabButton3/RedSprite"));

    Tap("FriendUI/TabButton2");
    Settle();
    Type("FriendUI/FindContainer/TopContainer/NameInput", "Juniper");
    Tap("FriendUI/FindContainer/TopContainer/SearchButton");
    // The answer's row is named by the player, as the suggestions are.
    const std::string found = Format("FriendUI/SearchOneContainer/{0}/ButtonContainer/ApplyButton", kJuniper);
    WaitFor(found);
    Tap(found);
    WaitForText("Request sent.");
    WaitUntil("Juniper's yes", [] { return Friends().IsHaveFriend(eFT_Friend, kJuniper); });

    Tap("FriendUI/TabButton3");
    Settle();
    Tap(RowShowing(Find(Grid("ApplyContainer")), "Tobin")->Find("ButtonContainer/AgressButton"));
    WaitForText("You are friends now!");
    Tap(RowShowing(Find(Grid("ApplyContainer")), "Marisol")->Find("ButtonContainer/RejectButton"));
    WaitForText("Request declined.");
    WaitFor("FriendUI/NoApplyWidget");
    EXPECT_FALSE(IsShown("FriendUI/TabButton3/RedSprite"));
    // Both new friends have sent power to take.
    EXPECT_TRUE(IsShown("FriendUI/TabButton1/RedSprite"));

    Tap("FriendUI/TabButton1");
    Settle();
    Tap("FriendUI/FriendContainer/DownContainer/SendAllButton");
    WaitForText("Gifts sent!");
    Tap("FriendUI/FriendContainer/DownContainer/GetAllButton");
    WaitForText("Power taken: 5 for each gift.");
    EXPECT_FALSE(IsShown("FriendUI/TabButton1/RedSprite"));
    EXPECT_FALSE(Find(kHudRedPoint)->ActiveSelf());
    EXPECT_FALSE(IsShown(Row("FriendContainer", kJuniper) + "/ButtonContainer/GetButton"));

    Tap(Row("FriendContainer", kJuniper) + "/ButtonContainer/InteractButton");
    WaitFor("FriendInteractMainUI");
    Settle();
    Tap("FriendInteractMainUI/BackContainer/BackButton");
    WaitUntilGone("FriendInteractMainUI");

    Gm("block Tobin");
    WaitUntil("Tobin blocked", [] { return Friends().IsHaveFriend(eFT_BlackList, kTobin); });
    Tap("FriendUI/TabButton4");
    Settle();
    EXPECT_FALSE(Friends().IsHaveFriend(eFT_Friend, kTobin));
    Tap(RowShowing(Find(Grid("BlackListContainer")), "Tobin")->Find("ButtonContainer/RemoveButton"));
    WaitForText("Taken off the list.");
    WaitFor("FriendUI/NoBlackListWidget");
}

// Juniper is a friend, his card is open from his row of the friend list, and Block is tapped on it.
class BlockJourney : public Journey {
protected:
    void BlockJuniperFromHisCard() {
        EnterWorld();
        ReachLevel(8);
        WaitFor("FuncOpenUI");
        Tap("FuncOpenUI/BgContainer/BlurButton");
        Gm("befriend Juniper");
        WaitUntil("Juniper's friendship", [] { return Friends().IsHaveFriend(eFT_Friend, kJuniper); });
        ShootEveryAction();
        WaitFor("MainIconUI/FriendButton");
        Tap("MainIconUI/FriendButton");
        WaitFor("FriendUI");
        Settle();
        Tap(Row("FriendContainer", kJuniper) + "/InfoButton");
        WaitFor(kCard);
        WaitForText("Juniper");
        Tap(kBlock);
        WaitUntil("Juniper blocked", [] { return Friends().IsHaveFriend(eFT_BlackList, kJuniper); });
        Settle();
        Tap("ProxyPlayerNewInfoUI/BgContainer/CloseButton");
        WaitUntilGone(kCard);
    }
};

TEST_F(BlockJourney, Block) {
    BlockJuniperFromHisCard();
    EXPECT_FALSE(Friends().IsHaveFriend(eFT_Friend, kJuniper));
    EXPECT_FALSE(IsShown(Row("FriendContainer", kJuniper)));
    Tap("FriendUI/TabButton4");
    Settle();
    WaitUntil("Juniper's row",
              [&] { return RowShowing(Find(Grid("BlackListContainer")), "Juniper") != nullptr; });
}

// Friends part through the blacklist: blocked on the card, then let go from the blacklist page.
TEST_F(BlockJourney, FriendRemove) {
    BlockJuniperFromHisCard();
    Tap("FriendUI/TabButton4");
    Settle();
    Tap(RowShowing(Find(Grid("BlackListContainer")), "Juniper")->Find("ButtonContainer/RemoveButton"));
    WaitForText("Taken off the list.");
    WaitFor("FriendUI/NoBlackListWidget");
    Tap("FriendUI/TabButton1");
    Settle();
    EXPECT_FALSE(Friends().IsHaveFriend(eFT_Friend, kJuniper));
    EXPECT_FALSE(Friends().IsHaveFriend(eFT_BlackList, kJuniper));
    EXPECT_FALSE(IsShown(Row("FriendContainer", kJuniper)));
}

// The friend function is open, and Wren, another player in the world, is a friend.
class WrenJourney : public Journey {
protected:
    test::SecondPlayer& BefriendWren() {
        EnterWorld();
        ReachLevel(8);
        WaitFor("FuncOpenUI");
        Tap("FuncOpenUI/BgContainer/BlurButton");
        test::SecondPlayer& wren = JoinSecondPlayer("Wren", kWrensSpecies);
        Gm("befriend Wren");
        WaitUntil("Wren's friendship", [&] { return Friends().IsHaveFriend(eFT_Friend, wren.Id()); });
        return wren;
    }
};

// The block list page tells of every delete reply, also when a friend leaves the friend list: its notice
// names no unblocking.
TEST_F(WrenJourney, Friends_TheBlockListPageTellsOfAFriendsLeaving) {
    test::SecondPlayer& wren = BefriendWren();
    WaitFor("MainIconUI/FriendButton");
    Tap("MainIconUI/FriendButton");
    WaitFor("FriendUI");
    Tap("FriendUI/TabButton4");
    Settle();

    MSG::MsgFriendDeleteReq block;
    block.friendId = PlayerMgr::Instance().GetDBID();
    block.style = eFT_BlackList;
    wren.Send(MSG_FRIEND_DELETE_REQ, block);
    WaitUntil("Wren gone", [] { return Friends().GetAllFriendInfo(eFT_Friend).Count() == 0; });
    WaitForText("Taken off the list.");
}

// Power given between two players reaches the other side, each way.
TEST_F(WrenJourney, Friends_PowerBetweenTwoPlayers) {
    test::SecondPlayer& wren = BefriendWren();
    const std::uint64_t self = PlayerMgr::Instance().GetDBID();

    MSG::MsgFriendSendPowerReq gift;
    gift.friendId.push_back(self);
    wren.Send(MSG_FRIEND_SEND_POWER_REQ, gift);
    wren.Settle();
    WaitUntil("Wren's gift", [&] { return Friends().GetFriendInfo(eFT_Friend, wren.Id())->isCanGetPower; });
    WaitFor("MainIconUI/FriendButton");
    Tap("MainIconUI/FriendButton");
    WaitFor("FriendUI");
    Settle();
    Tap(Row("FriendContainer", wren.Id()) + "/ButtonContainer/GetButton");
    WaitForText("Power taken: 5 for each gift.");

    Tap("FriendUI/FriendContainer/DownContainer/SendAllButton");
    WaitForText("Gifts sent!");
    wren.Settle();
    const auto offered = [&] {
        for (const auto& sync : wren.Received<MSG::MsgFriendInfoSync>(MSG_FRIEND_INFO_SYNC)) {
            for (const auto& info : sync->friendInfos) {
                if (info->friendId == self && info->isCanGetPower) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(offered()) << "Wren has the player's gift to take";
}

// Another player lands beside the player, not on him, and his friends see him leave at once.
TEST_F(Journey, Friends_AnotherPlayerComesAndGoes) {
    EnterWorld();
    // The server holds the player a step in front of the landing spot, where a figure landing there would
    // stand over the player's.
    const Vec3 landing = PlayerMgr::Instance().GetPlayerObject()->GetPosition();
    const Vec3 stepped = landing - Vec3(0, 0, kAStep);
    Gm(Format("scene {0} {1} {2}", kVillage, stepped.x, stepped.z));
    Settle();
    test::SecondPlayer& wren = JoinSecondPlayer("Wren", kWrensSpecies);
    Gm("befriend Wren");
    std::uint64_t wrenId = 0;
    WaitUntil("Wren's friendship", [&] {
        for (const auto& [id, info] : Friends().GetAllFriendInfo(eFT_Friend)) {
            wrenId = info->name == "Wren" ? id : wrenId;
        }
        return wrenId != 0;
    });
    EXPECT_TRUE(Friends().GetFriendInfo(eFT_Friend, wrenId)->isOnline);
    WaitUntil("Wren's figure", [&] { return FigureOf(wrenId).has_value(); });
    EXPECT_GT(glm::distance(*FigureOf(wrenId), stepped), kPersonalSpace);

    wren.Leave();
    WaitUntil("Wren offline", [&] { return !Friends().GetFriendInfo(eFT_Friend, wrenId)->isOnline; });
}

}  // namespace
}  // namespace wm
