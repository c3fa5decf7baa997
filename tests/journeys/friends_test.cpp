#include "engine/base/format.h"
#include "social/friends/friend_mgr.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr char kHudRedPoint[] = "MainIconUI/FriendButton/RedSprite";
constexpr std::uint64_t kJuniper = 900000001;
constexpr std::uint64_t kTobin = 900000002;
constexpr std::uint64_t kMarisol = 900000003;

const FriendMgr& Friends() {
    return FriendMgr::Instance();
}

std::string Row(std::string_view page, std::uint64_t id) {
    return Format("FriendUI/FriendContainer/{0}/ScrollView/Grid/{1}", page, id);
}

TEST_F(Journey, Friends) {
    EnterWorld();
    ReachLevel(8);
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    ShootEveryAction();
    // Two wanderers asked to be friends before the function opened.
    WaitFor(kHudRedPoint);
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
    Tap(Row("ApplyContainer", kTobin) + "/ButtonContainer/AgressButton");
    WaitForText("You are friends now!");
    Tap(Row("ApplyContainer", kMarisol) + "/ButtonContainer/RejectButton");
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
    WaitForText("You took 10 power.");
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
    Tap(Row("BlackListContainer", kTobin) + "/ButtonContainer/RemoveButton");
    WaitForText("Unblocked.");
    WaitFor("FriendUI/NoBlackListWidget");
}

}  // namespace
}  // namespace wm
