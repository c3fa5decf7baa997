/*
 * Tests the friend manager and the windows over it by feeding server messages in and reading back
 * lists, events, rows and hints. The fixture's helpers build the messages and hand them to the
 * client through Receive, and its event log records what the manager announces and in which order.
 * Many tests build the friend window while it is closed, change friends or the clock, and then
 * open it, since the rows must be right at that moment. The clock is set through the server time
 * and read back before offline times are reckoned from it. The gallery tests at the end walk
 * through the windows by taps and take pictures on the way.
 */
#include <functional>

#include "app/values/value_type.h"
#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "login/login_mgr.h"
#include "net/server_time_mgr.h"
#include "protocol/activity/friend.pb.h"
#include "protocol/battle/invite_pvp.pb.h"
#include "protocol/system/player.pb.h"
#include "protocol/system/value.pb.h"
#include "quests/functions/function_token_type.h"
#include "social/friends/friend_interact_main_ui.h"
#include "social/friends/friend_mgr.h"
#include "social/friends/friend_pages.h"
#include "social/friends/friend_rows.h"
#include "social/friends/friend_ui.h"
#include "social/friends/select_friend_ui.h"
#include "social/rows_in_view.h"
#include "support/game/functions.h"
#include "support/game/window_test.h"
#include "support/game/wire.h"
#include "ui/boxes/hints_ui.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

// The level and the head image are fillers; a test sets the fields it cares about on the returned
// object before it syncs it.
Ref<MSG::MsgFriendInfo> Friend(std::uint64_t id, std::string name, std::uint32_t type = eFT_Friend) {
    auto info = MakeRef<MSG::MsgFriendInfo>();
    info->friendId = id;
    info->type = type;
    info->name = std::move(name);
    info->lv = 10;
    info->headImage = 1;
    return info;
}

// The style names the list the player is deleted from, by the same values as a friend's type.
MSG::MsgFriendDeleteRes DeleteReply(std::uint64_t id, std::uint32_t style) {
    MSG::MsgFriendDeleteRes removed;
    removed.friendId = id;
    removed.style = style;
    return removed;
}

// Applicants and suggested players come as this shorter record, which has no type: the message
// that carries it decides the list it lands in.
Ref<MSG::MsgFriendBaseInfo> Base(std::uint64_t id, std::string name) {
    auto info = MakeRef<MSG::MsgFriendBaseInfo>();
    info->friendId = id;
    info->name = std::move(name);
    info->lv = 8;
    info->headImage = 2;
    return info;
}

class Friends : public test::WindowTest, public Tracked {
protected:
    Friends() {
        // The three callbacks write into one list, so a test can check the order across different
        // events as well as their number. Tests clear it after their setup, whose own events would
        // otherwise be counted.
        friends.OnFriendUpdateAction.Add(this, [this] { events.push_back("update"); });
        friends.OnFriendApplyAction.Add(this, [this] { events.push_back("apply"); });
        friends.OnSendPowerResAction.Add(this, [this](const auto&) { events.push_back("sent"); });
    }

    /// Opens the friend list's function and sets the server's clock, giving the time it then reads.
    static std::uint32_t OpenFriendsWithTheClockSet() {
        test::OpenFunctions({eFunctionTokenType::eFTT_Friend});
        test::SyncServerTime(1700000000);
        // The time is read back instead of taken from the constant, so that offline times are
        // reckoned from the very clock the rows use.
        return ServerTimeMgr::Instance().GetServerTimestamp();
    }

    void Sync(List<Ref<MSG::MsgFriendInfo>> infos) {
        MSG::MsgFriendInfoSync sync;
        sync.friendInfos = std::move(infos);
        Receive(MSG_FRIEND_INFO_SYNC, sync);
    }

    /// Friends of the ids from `first` to `last`, each named by his id.
    void SyncFriends(std::uint64_t first, std::uint64_t last) {
        // Both ends are included: 100 to 139 makes 40 friends. The tests keep to ids of three
        // digits here, for which the order as text and the order by number are the same.
        List<Ref<MSG::MsgFriendInfo>> infos;
        for (std::uint64_t id = first; id <= last; ++id) {
            infos.push_back(Friend(id, Format("Friend {0}", id)));
        }
        Sync(infos);
    }

    void Apply(List<Ref<MSG::MsgFriendBaseInfo>> infos) {
        MSG::MsgFriendNotifyNewFriendSync sync;
        sync.friendBaseInfo = std::move(infos);
        Receive(MSG_FRIEND_NOTIFY_NEW_FRIEND_SYNC, sync);
    }

    void Suggest(List<Ref<MSG::MsgFriendBaseInfo>> players) {
        MSG::MsgFriendSearchPlayerListRes reply;
        reply.playerList = std::move(players);
        Receive(MSG_FRIEND_SEARCH_PLAYER_LIST_RES, reply);
    }

    // Two messages are needed: the first brings the role's id, name and looks, the second his
    // level. Tests that compare against the own name or show the own level call this before they
    // open a window.
    void SyncSelf() {
        MSG::PlayerSelfInfoSync self;
        self.dbid = 4021;
        self.name = "Rowan Reed";
        self.roleType = 1;
        self.headImage = 3;
        Receive(MSG_PLAYER_SELFINFO_SYNC, self);
        MSG::PlayerBaseInfoSync base;
        base.level = 24;
        Receive(MSG_PLAYER_BASE_INFO_SYNC, base);
    }

    /// The newest floating hint, or "" when none shows.
    static std::string LastHint() {
        if (!HintsUI::Instance().IsVisible()) {
            return {};
        }
        // The last label found is taken for the newest hint, so an earlier hint that still floats
        // is passed over; Hinted looks through them all.
        const auto labels = HintsUI::Instance().GetSceneNode()->GetAllInChildren<Label>(false);
        return labels.empty() ? std::string() : labels.back()->Text();
    }

    /// Whether a floating hint shows that text now.
    static bool Hinted(const std::string& text) {
        // Visibility is checked first, so labels left in a closed hints window do not count.
        return HintsUI::Instance().IsVisible() &&
               HintsUI::Instance().GetSceneNode()->GetAllInChildren<Label>(false).Any(
                   [&text](const Handle<Label>& label) { return label->Text() == text; });
    }

    FriendMgr& friends = FriendMgr::Instance();
    List<std::string> events;
};

using FriendsGallery = Friends;

// The list's rows are named by their ids and stand by them as text; the applicants and the blocked keep the
// names the list gives, so they stand as they came.
TEST_F(Friends, FriendsStandByTheirIdsAsTextAndTheOtherListsAsTheyCame) {
    test::OpenFunctions({eFunctionTokenType::eFTT_Friend});
    // The ids are chosen so that each possible order gives a different result. Friends 99, 100 and
    // 5 stand as text as 100, 5, 99, but by number as 5, 99, 100. Applicants 100, 5 and 1000 would
    // stand as text as 100, 1000, 5 and by number as 5, 100, 1000, so First, Second, Third can
    // come from the order of arrival alone.
    const struct {
        eFriendTabType tab;
        const char* grid;
        std::function<void()> fill;
        List<std::string> names;
    } pages[] = {
        {eFriendTabType::eFTT_Main,
         "FriendUI/FriendContainer/FriendContainer/ScrollView/Grid",
         [this] { Sync({Friend(99, "Ninety-nine"), Friend(100, "Hundred"), Friend(5, "Five")}); },
         {"Hundred", "Five", "Ninety-nine"}},
        {eFriendTabType::eFTT_Apply,
         "FriendUI/FriendContainer/ApplyContainer/ScrollView/Grid",
         [this] { Apply({Base(100, "First"), Base(5, "Second"), Base(1000, "Third")}); },
         {"First", "Second", "Third"}},
        {eFriendTabType::eFTT_BlackList,
         "FriendUI/FriendContainer/BlackListContainer/ScrollView/Grid",
         [this] {
             Sync({Friend(100, "First", eFT_BlackList), Friend(5, "Second", eFT_BlackList),
                   Friend(1000, "Third", eFT_BlackList)});
         },
         {"First", "Second", "Third"}},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.grid);
        page.fill();
        FriendUI::Instance().ShowUIByTabType(page.tab);
        Settle();
        List<Handle<Node>> rows;
        for (const Handle<Node>& row : Find(page.grid)->Children()) {
            // Nodes that are switched off are not on the page and would add names to the list that
            // nobody sees.
            if (row->ActiveSelf()) {
                rows.push_back(row);
            }
        }
        // Row by row, from the left.
        rows.Sort([](const Handle<Node>& a, const Handle<Node>& b) {
            const Vec3 first = a->LocalPosition();
            const Vec3 second = b->LocalPosition();
            // The y axis points up, so the greater y is the higher line; x decides within one
            // line.
            return first.y > second.y || (first.y == second.y && first.x < second.x);
        });
        List<std::string> names;
        for (const Handle<Node>& row : rows) {
            names.push_back(row->Get<Label>("NameLabel")->Text());
        }
        EXPECT_EQ(names, page.names);
    }
}

TEST_F(Friends, ADuelInvitationWaitsForTheServersAnswer) {
    test::OpenFunctions({eFunctionTokenType::eFTT_Friend});
    Sync({Friend(7, "Ivy")});
    FriendUI::Instance().ShowUIByTabType(eFriendTabType::eFTT_Main);
    Settle();
    const std::string duel =
        "FriendUI/FriendContainer/FriendContainer/ScrollView/Grid/7/ButtonContainer/PKButton";
    Tap(duel);
    Settle();
    // The button is looked up once and kept, so both checks are made on the same button: it is
    // locked from the tap until the reply, and an empty reply is enough to free it.
    const Handle<Button> button = Find(duel)->Get<Button>();
    EXPECT_FALSE(button->IsInteractable());
    Receive(MSG_INVITEPVP_INVITE_RES, MSG::MsgInvitePvpInviteRes());
    Settle();
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(Friends, ASyncFilesEachPlayerByKindAndAnswersHisApplication) {
    Apply({Base(5, "Ash")});
    // Drops the event of the application itself, so that the last check sees just what the sync
    // raises.
    events.clear();
    // The player 5 comes once as a friend and once as blocked and must stand in both lists. The
    // kind 7 is neither, so the player 6 is filed nowhere.
    Sync({Friend(5, "Ash"), Friend(5, "Ash", eFT_BlackList), Friend(6, "Odd", 7)});
    EXPECT_TRUE(friends.IsHaveFriend(eFT_Friend, 5));
    EXPECT_TRUE(friends.IsHaveFriend(eFT_BlackList, 5));
    EXPECT_FALSE(friends.GetFriendInfo(6));
    EXPECT_TRUE(friends.GetAllApplyUserInfo().empty());
    // Three entries raise one update, and the application that vanished with them raises no event
    // of its own.
    EXPECT_EQ(events, List<std::string>{"update"});
}

TEST_F(Friends, PowerRepliesMarkOnlyFriends) {
    Sync({Friend(1, "A"), Friend(2, "B"), Friend(3, "C", eFT_BlackList)});
    events.clear();
    MSG::MsgFriendSendPowerRes sent;
    // The reply names a friend, a blocked player and an id in no list; the last two must pass
    // without a mark and without trouble.
    sent.friendId = {1, 3, 99};
    Receive(MSG_FRIEND_SEND_POWER_RES, sent);
    EXPECT_TRUE(friends.GetFriendInfo(eFT_Friend, 1)->haveSendPower);
    EXPECT_FALSE(friends.GetFriendInfo(eFT_Friend, 2)->haveSendPower);
    EXPECT_FALSE(friends.GetFriendInfo(eFT_BlackList, 3)->haveSendPower);
    // The update comes first, so listeners of the second event find the marks already set.
    EXPECT_EQ(events, (List<std::string>{"update", "sent"}));
}

TEST_F(Friends, RepliesToRequestsAnswersAndDeletes) {
    Suggest({Base(7, "Cy"), Base(8, "Dee")});
    MSG::MsgFriendRequestRes requested;
    auto entry = MakeRef<MSG::MsgFriendRequsetRetInfo>();
    entry->requestInfo = MakeRef<MSG::MsgFriendRequestBaseInfo>();
    // The reply tells players apart by name, which is also the key of the suggestions, so Cy is
    // marked and Dee is untouched although both were suggested together.
    entry->requestInfo->requestName = "Cy";
    entry->result = eFE_Error_ListExisted;
    requested.retInfo.push_back(entry);
    Receive(MSG_FRIEND_REQUEST_RES, requested);
    EXPECT_FALSE(friends.GetAllSearchPlayer().At("Cy")->isValid);
    EXPECT_TRUE(friends.GetAllSearchPlayer().At("Dee")->isValid);

    Apply({Base(7, "Cy"), Base(8, "Dee")});
    MSG::MsgFriendResponseRes answered;
    // An accepted answer takes the applicant off the list; a full friend list leaves him on it, so
    // 8 remains and can still be answered later.
    for (const auto& [id, code] : {std::pair{7, eFE_Error_OK}, std::pair{8, eFE_Error_MyListFull}}) {
        auto answer = MakeRef<MSG::MsgFriendResponseRetInfo>();
        answer->errorCode = code;
        answer->friendResponseInfo = MakeRef<MSG::MsgFriendResponseInfo>();
        answer->friendResponseInfo->playerId = id;
        answered.retInfo.push_back(answer);
    }
    Receive(MSG_FRIEND_RESPONSE_RES, answered);
    EXPECT_EQ(friends.GetAllApplyUserInfo().Keys(), List<std::uint64_t>{8});

    Sync({Friend(9, "Eli", eFT_BlackList)});
    // The first style is no known kind and the second names the friends, where Eli does not stand;
    // both replies must be taken without harm before the third removes him from the blocked.
    for (const std::uint32_t style : {7U, std::uint32_t{eFT_Friend}, std::uint32_t{eFT_BlackList}}) {
        Receive(MSG_FRIEND_DELETE_RES, DeleteReply(9, style));
    }
    EXPECT_TRUE(friends.GetAllFriendInfo(eFT_BlackList).empty());
}

TEST_F(Friends, ThePageShownLastStillAnswersOnceTheWindowIsClosed) {
    Sync({Friend(9, "Eli", eFT_BlackList)});
    FriendUI::Instance().ShowUIByTabType(eFriendTabType::eFTT_BlackList);
    Settle();
    FriendUI::Instance().SetVisible(false);
    Settle();
    // The reply arrives with the window already hidden. The page shown last must still be
    // listening, or the success hint would be missing.
    Receive(MSG_FRIEND_DELETE_RES, DeleteReply(9, eFT_BlackList));
    Settle();
    EXPECT_EQ(LastHint(), MsgCfgTool::GetMessage("FriendUI_DeleteSuccess"));
}

// The list's rows are built and filled while the window is closed; the open shows what changed since: a
// friend added, one gone, one given power, and an offline time that only the clock moved.
TEST_F(Friends, RowsBuiltWhileClosedShowWhatChangedAtTheOpen) {
    test::OpenFunctions({eFunctionTokenType::eFTT_Friend});
    FriendUI& window = FriendUI::Instance();
    // Loading and Init build the window without showing it, which lets the sync below fill the
    // rows while it is closed.
    window.CheckLoadResource();
    window.Init();
    test::SyncServerTime(1700000000);
    const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
    const auto ivy = Friend(7, "Ivy");
    // Two minutes before the clock, so the row reads 120 / 60 = 2 min even before the first open.
    ivy->offlineTime = now - 120;
    Sync({ivy, Friend(8, "Oak"), Friend(6, "Ash")});
    const std::string grid = "FriendUI/FriendContainer/FriendContainer/ScrollView/Grid/";
    ASSERT_TRUE(Find(grid + "7")) << "built while closed";
    EXPECT_EQ(TextOf(grid + "7/StatusTitleLabel/OfflineLabel"), "2 min ago");
    const auto given = Friend(8, "Oak");
    // Oak comes as a new record with the power given, Ivy as the same record with a new time, Elm
    // is new, and Ash leaves by the delete reply: each way a row can change is met before the one
    // open.
    given->haveSendPower = true;
    ivy->offlineTime = now - 7200;
    Sync({given, Friend(9, "Elm"), ivy});
    Receive(MSG_FRIEND_DELETE_RES, DeleteReply(6, eFT_Friend));
    window.ShowUIByTabType(eFriendTabType::eFTT_Main);
    Settle();
    List<std::string> shown;
    for (const Handle<Node>& row : Find(grid)->Children()) {
        if (row->ActiveSelf()) {
            shown.push_back(row->Name() + " " + row->Get<Label>("NameLabel")->Text());
        }
    }
    // The count and the names together rule out a leftover row for Ash; the order is not checked
    // here.
    EXPECT_EQ(shown.Count(), 3);
    for (const char* row : {"7 Ivy", "8 Oak", "9 Elm"}) {
        EXPECT_TRUE(shown.Contains(row)) << row;
    }
    EXPECT_FALSE(IsShown(grid + "8/ButtonContainer/GiveButton"));
    EXPECT_TRUE(IsShown(grid + "8/ButtonContainer/GiveStateSprite"));
    EXPECT_TRUE(IsShown(grid + "9/ButtonContainer/GiveButton"));
    EXPECT_EQ(TextOf(grid + "7/StatusTitleLabel/OfflineLabel"), "2 h ago");
    window.SetVisible(false);
    Settle();
    // Ivy left at now - 7200, so this clock puts exactly 86400 seconds between the two, the first
    // second that reads as a day. No sync comes in between, so the open itself must renew the
    // line.
    test::SyncServerTime(now + 86400 - 7200);
    window.ShowUIByTabType(eFriendTabType::eFTT_Main);
    Settle();
    EXPECT_EQ(TextOf(grid + "7/StatusTitleLabel/OfflineLabel"), "1 d ago")
        << "the same friend, a later clock";
}

// Rows built while the window is closed are placed then, so the open moves none of them.
TEST_F(Friends, RowsBuiltWhileClosedStandWhereTheOpenShowsThem) {
    test::OpenFunctions({eFunctionTokenType::eFTT_Friend});
    FriendUI& window = FriendUI::Instance();
    window.CheckLoadResource();
    window.Init();
    Sync({Friend(99, "Ivy"), Friend(100, "Oak"), Friend(7, "Ash")});
    const std::string grid = "FriendUI/FriendContainer/FriendContainer/ScrollView/Grid/";
    const auto places = [&] {
        List<Vec3> placed;
        // The rows are asked for in the order of their names as text, in which 100 comes before 7
        // and 7 before 99.
        for (const char* row : {"100", "7", "99"}) {
            placed.push_back(Find(grid + row)->LocalPosition());
        }
        return placed;
    };
    const List<Vec3> closed = places();
    // If the closed window left its rows unplaced they would all stand on one spot, and the
    // comparison after the open could pass or fail for the wrong reason. Three different places
    // show that the layout has been done.
    EXPECT_NE(closed[0], closed[1]);
    EXPECT_NE(closed[1], closed[2]);
    EXPECT_NE(closed[0], closed[2]);
    window.ShowUIByTabType(eFriendTabType::eFTT_Main);
    Settle();
    EXPECT_EQ(places(), closed);
}

// A long list keeps on only the rows its view can reach; wherever the view comes, on each open and after
// friends come while it stands low, each place shows its friend in the grid's order.
TEST_F(Friends, EveryRowTheViewComesToStandsInItsPlace) {
    test::OpenFunctions({eFunctionTokenType::eFTT_Friend});
    FriendUI& window = FriendUI::Instance();
    window.CheckLoadResource();
    window.Init();
    const std::string list = "FriendUI/FriendContainer/FriendContainer/ScrollView";
    // The grid orders by name, as text.
    const auto rowsInOrder = [&] {
        List<Handle<Node>> rows = Find(list + "/Grid")->Children();
        rows.Sort([](const Handle<Node>& a, const Handle<Node>& b) { return a->Name() < b->Name(); });
        return rows;
    };
    SyncFriends(100, 139);
    for (int open = 0; open < 2; ++open) {
        window.ShowUIByTabType(eFriendTabType::eFTT_Main);
        Settle();
        // The first open has run the view down the list of 40, and on the second 20 more are added
        // while the window is visible. The check that follows must then find all 60 in place.
        if (open == 1) {
            SyncFriends(140, 159);
            Settle();
        }
        EXPECT_TRUE(test::ShowsEachRowInPlaceToTheEnd(*this, list, rowsInOrder(), 2, [this] { Settle(); }))
            << "open " << open;
        window.SetVisible(false);
        Settle();
    }
}

// The list's view is measured as its rows are listed while the window is closed: after each kind of change
// while closed, drags past the end come back to rest with the last line of friends at the foot of the view,
// not cut off and with no empty line below it.
TEST_F(Friends, AListMeasuredWhileClosedRestsAtItsLastLineAfterEachChange) {
    constexpr int kDrags = 12;
    test::OpenFunctions({eFunctionTokenType::eFTT_Friend});
    FriendUI& window = FriendUI::Instance();
    window.CheckLoadResource();
    window.Init();
    const std::string list = "FriendUI/FriendContainer/FriendContainer/ScrollView";
    SyncFriends(100, 139);
    // The changes build on one another: 40 friends, then 60, then 58, then the same 58 again. The
    // last entry changes nothing and shows that a plain re-open keeps the measure it had.
    const struct {
        const char* change;
        std::function<void()> make;
        const char* last;
    } changes[] = {
        {"as they came", [] {}, "139"},
        {"more friends", [&] { SyncFriends(140, 159); }, "159"},
        {"the last line gone",
         [&] {
             // 159 and 158 fill the last line together, so both must go for the list to become one
             // line shorter; 157 then stands at the end.
             Receive(MSG_FRIEND_DELETE_RES, DeleteReply(159, eFT_Friend));
             Receive(MSG_FRIEND_DELETE_RES, DeleteReply(158, eFT_Friend));
         },
         "157"},
        {"nothing", [] {}, "157"},
    };
    for (const auto& change : changes) {
        change.make();
        window.ShowUIByTabType(eFriendTabType::eFTT_Main);
        Settle();
        // More drags than the list should need, each settled before the next, so the view is
        // pulled past its end and has come back to rest before it is measured.
        for (int drag = 0; drag < kDrags; ++drag) {
            Drag(list, {0, 600});
            Settle();
        }
        const Rect clip = Get<ScrollView>(list)->GetPanel()->WorldRect();
        const Rect last = Get<Widget>(list + "/Grid/" + change.last)->WorldRect();
        // The first check holds the row's lower edge at or above the foot of the view. The second
        // allows a gap of less than half a row: with rows 100 high, a gap of 30 passes, while an
        // empty line would leave at least 100 and fail.
        EXPECT_GE(last.min.y, clip.min.y) << change.change << ": the last line shows whole";
        EXPECT_LT(last.min.y - clip.min.y, last.Size().y / 2) << change.change << ": no empty line below";
        window.SetVisible(false);
        Settle();
    }
}

// A row beyond the view's reach takes its friend's look only as it wakes, and an open that finds the friend
// list as the rows last listed it looks none of them up: after the clock, and then the power given, moved
// while the window was closed, every row that runs shows its friend as he now stands, down to the last.
TEST_F(Friends, EveryRowThatRunsShowsItsFriendAsHeNowStands) {
    constexpr int kDrags = 12;
    const std::uint32_t start = OpenFriendsWithTheClockSet();
    FriendUI& window = FriendUI::Instance();
    window.CheckLoadResource();
    window.Init();
    const std::string list = "FriendUI/FriendContainer/FriendContainer/ScrollView";
    List<Ref<MSG::MsgFriendInfo>> infos;
    // One reply that names all 60 friends is prepared here and received only before the third
    // open, so that the power changes for rows in reach and out of reach alike.
    MSG::MsgFriendSendPowerRes given;
    for (std::uint64_t id = 100; id < 160; ++id) {
        infos.push_back(Friend(id, Format("Friend {0}", id)));
        infos.back()->offlineTime = start - 7200;
        given.friendId.push_back(id);
    }
    Sync(infos);
    const struct {
        std::uint32_t passed;
        bool givenWhileClosed;
        // Everyone left two hours before the start. The first open thus sees 7200 seconds, and the
        // later ones 7200 + 86400 = 93600, which reads as one day. Between the second and the
        // third only the power differs.
        const char* offline;
    } opens[] = {{0, false, "2 h ago"}, {86400, false, "1 d ago"}, {86400, true, "1 d ago"}};
    for (const auto& open : opens) {
        // The clock and the gift are moved before the window is shown, so the open is the first
        // chance for the rows to take them up.
        test::SyncServerTime(start + open.passed);
        if (open.givenWhileClosed) {
            Receive(MSG_FRIEND_SEND_POWER_RES, given);
        }
        window.ShowUIByTabType(eFriendTabType::eFTT_Main);
        Settle();
        // Runs on the rows that are awake during the drags: the words of the offline line and the
        // give button must both fit the current open, whichever row has just woken.
        const auto check = [&open](const Node& row) {
            EXPECT_EQ(row.Get<Label>("StatusTitleLabel/OfflineLabel")->Text(), open.offline) << row.Name();
            EXPECT_EQ(row.Find("ButtonContainer/GiveButton")->ActiveSelf(), !open.givenWhileClosed)
                << row.Name();
        };
        const int dormant = test::CheckRunningRowsWhileDragging(*this, list, {0, 500}, kDrags, "", check,
                                                                [this] { Settle(); });
        // Without dormant rows nothing would wake during the drags, and without reaching 159 the
        // far end would go unchecked, so both are required for the row checks to mean something.
        EXPECT_GT(dormant, 0) << "the list holds rows beyond its reach";
        EXPECT_FALSE(Find(list + "/Grid/159")->IsDormant()) << "the view came to the last friend";
        window.SetVisible(false);
        Settle();
    }
}

// A row whose friend did not change writes its offline line only when its words change: each re-open
// shows what the clock says, through each unit and across a spell online.
TEST_F(Friends, EachOpenShowsTheOfflineLineTheClockNowGives) {
    const std::uint32_t start = OpenFriendsWithTheClockSet();
    const auto ivy = Friend(7, "Ivy");
    ivy->offlineTime = start - 60;
    Sync({ivy});
    FriendUI& window = FriendUI::Instance();
    const std::string line =
        "FriendUI/FriendContainer/FriendContainer/ScrollView/Grid/7/StatusTitleLabel/OfflineLabel";
    // Each step gives the seconds since Ivy's logout, not since the step before, so the clock can
    // also run backwards, as in the last one. A null text stands for a hidden line. The seconds
    // are cut down to whole units: 119 still reads as 1 min, and 86459 as 1 d.
    const struct {
        std::uint32_t passed;
        bool online;
        const char* text;
    } steps[] = {{60, false, "1 min ago"},       {119, false, "1 min ago"}, {3600, false, "1 h ago"},
                 {3600, true, nullptr},          {3600, false, "1 h ago"},  {86400, false, "1 d ago"},
                 {86400 + 59, false, "1 d ago"}, {0, false, "Just now"}};
    for (const auto& step : steps) {
        // A sync goes out only when the online state turns, which is before and after the fourth
        // step. At the other opens the friend list is as it was, and the clock alone must change
        // the words.
        if (ivy->isOnline != step.online) {
            ivy->isOnline = step.online;
            Sync({ivy});
        }
        test::SyncServerTime(ivy->offlineTime + step.passed);
        window.ShowUIByTabType(eFriendTabType::eFTT_Main);
        Settle();
        EXPECT_EQ(IsShown(line), step.text != nullptr) << step.passed;
        if (step.text) {
            EXPECT_EQ(TextOf(line), step.text) << step.passed;
        }
        window.SetVisible(false);
        Settle();
    }
}

TEST_F(Friends, EveryFriendRowAndPickerRowShowsItsFixedFriendValue) {
    test::OpenFunctions({eFunctionTokenType::eFTT_Friend});
    Sync({Friend(7, "Ivy"), Friend(8, "Oak")});
    FriendUI::Instance().ShowUIByTabType(eFriendTabType::eFTT_Main);
    // The picker is opened without callbacks, which is enough here since no row is tapped.
    SelectFriendUI::Instance().ShowUI(nullptr, nullptr);
    Settle();
    const struct {
        const char* rows;
        const char* value;
        int badge;
    } windows[] = {
        {"FriendUI/FriendContainer/FriendContainer/ScrollView/Grid/", "68", 3},
        {"SelectFriendUI/Container/ScrollView/Grid/", "10", 2},
    };
    for (const auto& window : windows) {
        for (const char* row : {"7", "8"}) {
            // The placeholder stays in the path until Format fills in the badge number, as in
            // FriendValue3Label.
            const std::string badges =
                std::string(window.rows) + row + "/IntimacyContainer/FriendValue{0}Label";
            // All three badges are looked at, so a row that shows a second one beside the right
            // one fails as well.
            for (int badge = 1; badge <= 3; ++badge) {
                EXPECT_EQ(IsShown(Format(badges, badge)), badge == window.badge) << badges << badge;
            }
            EXPECT_EQ(TextOf(Format(badges, window.badge)), window.value) << badges;
        }
    }
}

TEST_F(Friends, PowerRepliesTellOfSuccessEvenNamingNobody) {
    Sync({Friend(7, "Ivy"), Friend(8, "Oak")});
    FriendUI::Instance().ShowUIByTabType(eFriendTabType::eFTT_Main);
    Settle();
    // Both replies are empty, and each must still bring its success hint. The two may float at
    // once, which is why the checks look through all hints and not just the newest.
    Receive(MSG_FRIEND_SEND_POWER_RES, MSG::MsgFriendSendPowerRes());
    Receive(MSG_FRIEND_GET_POWER_RES, MSG::MsgFriendGetPowerRes());
    RunFor(1);
    EXPECT_TRUE(Hinted(MsgCfgTool::GetMessage("FriendUI_SendPowerSuccess")));
    EXPECT_TRUE(Hinted(MsgCfgTool::GetMsgCfgFormat("FriendUI_GetPowerSuccess",
                                                   ConstValueTool::GetUInValue("EachFriendDrawPower"))))
        << "the power of one gift";
}

TEST_F(Friends, SuggestionsKeepTheLaterOfOneNameAndAllTheServerSends) {
    List<Ref<MSG::MsgFriendBaseInfo>> players{Base(1, "Same"), Base(2, "Same")};
    // Fifteen players, 10 to 24, join the two of one name: 17 are sent and 16 are kept, since the
    // suggestions are keyed by name and the second Same replaces the first.
    for (std::uint64_t id = 10; id < 25; ++id) {
        players.push_back(Base(id, "P" + std::to_string(id)));
    }
    // Time passes before the reply so that the refresh time it sets reads above 0, the value a
    // disconnect puts back.
    RunFor(1);
    Suggest(players);
    EXPECT_EQ(friends.GetAllSearchPlayer().Count(), 16);
    EXPECT_EQ(friends.GetAllSearchPlayer().At("Same")->baseInfo->friendId, 2U);
    EXPECT_GT(friends.GetFindUserRefreshTime(), 0);
}

TEST_F(Friends, ADisconnectEmptiesEveryListWithoutAWord) {
    Sync({Friend(1, "A"), Friend(2, "B", eFT_BlackList)});
    Apply({Base(3, "C")});
    Suggest({Base(4, "D")});
    // From here on no event may come: the lists are emptied silently, so the log must still be
    // empty at the end.
    events.clear();
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(friends.GetAllFriendInfo(eFT_Friend).empty());
    EXPECT_TRUE(friends.GetAllFriendInfo(eFT_BlackList).empty());
    EXPECT_TRUE(friends.GetAllApplyUserInfo().empty());
    EXPECT_TRUE(friends.GetAllSearchPlayer().empty());
    EXPECT_EQ(friends.GetFindUserRefreshTime(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(Friends, OfflineTextsByTheLargestUnit) {
    // The pairs sit on both sides of each change of unit, and the division drops the rest: 3599
    // seconds are 59 min, and 86399 are 23 h.
    const struct {
        std::uint32_t seconds;
        std::string text;
    } cases[] = {{59, "Just now"},  {60, "1 min ago"},   {3599, "59 min ago"},
                 {3600, "1 h ago"}, {86399, "23 h ago"}, {86400, "1 d ago"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FriendMgr::SecondsToChineseDesc(c.seconds), c.text) << c.seconds;
    }
    test::SyncServerTime(100000);
    const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
    // A logout after the server's clock is just now, not a wrapped century.
    EXPECT_EQ(FriendMgr::OfflineDesc(now + 500), "Just now");
    EXPECT_EQ(FriendMgr::OfflineDesc(now - 7200), "2 h ago");
    // An offline time of 0 has no special meaning: the whole reading of the clock is counted, here
    // about 100000 seconds, or one day.
    EXPECT_EQ(FriendMgr::OfflineDesc(0), FriendMgr::SecondsToChineseDesc(now)) << "counted like any other";
}

// The red points follow the friend events alone: a function opening waits for the next of them.
TEST_F(Friends, TheRedPointsFollowOnlyTheFriendEvents) {
    // Init sets the window up without opening it, so the red point is moved by the events and not
    // by a page being shown.
    FriendUI::Instance().Init();
    Apply({Base(5, "Ash")});
    const Handle<Node> red = Find("FriendUI/TabContainer/TabButton3/RedSprite");
    EXPECT_FALSE(red->ActiveSelf()) << "the function is closed";
    test::OpenFunctions({eFunctionTokenType::eFTT_Friend}, true);
    EXPECT_FALSE(red->ActiveSelf());
    // Ash's application is still waiting when the function opens, yet the point stays dark;
    // Birch's event is what makes it be worked out again.
    Apply({Base(6, "Birch")});
    EXPECT_TRUE(red->ActiveSelf());
}

TEST_F(Friends, TheGuideFindsTheHighestRowThatHoldsAPlayer) {
    Sync({Friend(7, "Ivy"), Friend(8, "Oak"), Friend(9, "Elm")});
    Suggest({Base(21, "Cy"), Base(22, "Dee")});
    FriendUI& window = FriendUI::Instance();
    window.ShowUIByTabType(eFriendTabType::eFTT_Main);
    Settle();
    const Ref<FriendMainWidget> main = window.GetFriendModule<FriendMainUIModule>()->GetTopestMainWidget();
    ASSERT_TRUE(main);
    // Ivy and Oak stand equally high, so the tie has to go to the one who comes first.
    EXPECT_EQ(main->GetFriendInfo()->friendId, 7U) << "the first of a row of equals";
    window.ShowUIByTabType(eFriendTabType::eFTT_Find);
    Settle();
    const Ref<FriendFindWidget> found = window.GetFriendModule<FriendFindUIModule>()->GetTopestFindWidget();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GetSceneNode()->Name(), "21");
    // An empty reply clears the suggestions, and the guide must then be given nothing instead of a
    // row left over.
    Suggest({});
    EXPECT_FALSE(window.GetFriendModule<FriendFindUIModule>()->GetTopestFindWidget());
}

TEST_F(Friends, SearchNamesAreCheckedByBytes) {
    // Eight characters of three bytes each, 24 bytes in all. That is the longest name that passes;
    // one more letter makes 25 and is refused, although it is only the ninth character.
    const std::string eight =
        "\xE6\x98\x9F\xE6\x98\x9F\xE6\x98\x9F\xE6\x98\x9F\xE6\x98\x9F\xE6\x98\x9F\xE6\x98"
        "\x9F\xE6\x98\x9F";
    // The check answers with the key of the message to show, or with an empty text when the name
    // may be searched for.
    EXPECT_EQ(CheckSearchName(""), "FriendUI_NameEmpty");
    EXPECT_EQ(CheckSearchName(eight), "");
    EXPECT_EQ(CheckSearchName(eight + "a"), "FriendUI_NameToLong");
    const std::string own = PlayerMgr::Instance().GetRoleName();
    // With no role name set the own-name rule cannot be tried, since an empty name is already
    // refused as empty.
    if (!own.empty()) {
        EXPECT_EQ(CheckSearchName(own), "FriendUI_NameCantUs");
    }
}

TEST_F(Friends, ApplyToAllSkipsFriendsAndStopsAtTheCap) {
    List<Ref<MSG::MsgFriendInfo>> list;
    // Friends 100 to 147 are 48, which leaves room for two more before the cap of 50. F100 is
    // already a friend and uses up no place, so One and Two are taken and Three is left out.
    for (std::uint64_t id = 100; id < 148; ++id) {
        list.push_back(Friend(id, "F" + std::to_string(id)));
    }
    Sync(list);
    Suggest({Base(100, "F100"), Base(1, "One"), Base(2, "Two"), Base(3, "Three")});
    EXPECT_EQ(FriendFindUIModule::NamesToApply(), (List<std::string>{"One", "Two"}));
}

TEST_F(Friends, TakeFromAllStopsAtTheGiftsLeftAndLightsTheTab) {
    test::OpenFunctions({eFunctionTokenType::eFTT_Friend});
    List<Ref<MSG::MsgFriendInfo>> list;
    for (std::uint64_t id = 1; id <= 6; ++id) {
        auto info = Friend(id, "F" + std::to_string(id));
        // The third has been taken from already.
        info->isCanGetPower = id != 2;
        info->isGetPower = id == 3;
        list.push_back(info);
    }
    Sync(list);
    const auto TakenToday = [this](std::uint32_t taken) {
        const auto value = MakeRef<MSG::MsgValueInfo>();
        value->valueKey = static_cast<std::uint32_t>(eValueType::eVT_FriendGetPowerCnt);
        value->valueNumber = taken;
        MSG::MsgValueInfoSync sync;
        sync.valueInfo = {value};
        Receive(MSG_VALUE_INFO_SYNC, sync);
    };
    // Eight of the day's ten gifts are used, so the list stops after two: 1 and 4, with 5 and 6
    // passed over although they qualify. At ten nothing may be taken and the red point goes out,
    // even though gifts are still waiting.
    TakenToday(8);
    EXPECT_EQ(FriendMainUIModule::PowerToTake(), (List<std::uint64_t>{1, 4}));
    EXPECT_TRUE(FriendUI::Instance().IsHaveRedPoint());
    TakenToday(10);
    EXPECT_TRUE(FriendMainUIModule::PowerToTake().empty());
    EXPECT_FALSE(FriendUI::Instance().IsHaveRedPoint());
}

TEST_F(Friends, TheExploreEntryOfTheInteractionMenuDoesNothing) {
    Show<FriendInteractMainUI>();
    Tap("FriendInteractMainUI/ExploreButton");
    Settle();
    // Neither a hint nor a closed window may follow the tap.
    EXPECT_EQ(LastHint(), "");
    EXPECT_TRUE(FriendInteractMainUI::Instance().IsVisible());
}

TEST_F(FriendsGallery, Window) {
    test::OpenFunctions({eFunctionTokenType::eFTT_Friend});
    test::SyncServerTime(1700000000);
    const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
    // The long names here and below try the width of the rows, and the bracketed prefix of Wren
    // must appear as plain text instead of colouring the name.
    auto ivy = Friend(1201, "Ivy of the Long Meadow Road");
    ivy->isOnline = true;
    ivy->isCanGetPower = true;
    auto oak = Friend(1202, "Oakley");
    oak->offlineTime = now - 3 * 3600;
    oak->haveSendPower = true;
    auto wren = Friend(1203, "[FF0000]Wren");
    wren->offlineTime = now - 2 * 86400;
    // Whoever is offline left a while ago.
    const auto Left = [now](auto player, std::uint32_t secondsAgo) {
        player->offlineTime = now - secondsAgo;
        return player;
    };
    Sync({ivy, oak, wren, Left(Friend(1300, "Moss", eFT_BlackList), 5 * 86400)});
    Apply(
        {Left(Base(1400, "Pip the Pebble Collector from Far Away"), 20 * 60), Left(Base(1401, "Juno"), 30)});
    auto hazel = Base(1500, "Hazel");
    hazel->isOnline = true;
    Suggest({hazel, Left(Base(1501, "Rook"), 4 * 3600), Left(Base(1502, "Tansy"), 86400)});
    Show<FriendUI>();
    EXPECT_TRUE(Shows("[FF0000]Wren"));
    // The first tab is lit by the gift Ivy has waiting, the third by the two applicants.
    EXPECT_TRUE(IsShown("FriendUI/TabButton1/RedSprite"));
    EXPECT_TRUE(IsShown("FriendUI/TabButton3/RedSprite"));
    ShotAtEveryShape("friends_list");
    for (const auto& [tab, name] :
         {std::pair{2, "friends_find"}, {3, "friends_apply"}, {4, "friends_blacklist"}}) {
        Tap(Format("FriendUI/TabButton{0}", tab));
        Settle();
        ShotAtEveryShape(name);
    }
}

TEST_F(FriendsGallery, Empty) {
    Show<FriendUI>();
    EXPECT_TRUE(IsShown("FriendUI/NoFriendWidget"));
    Shot("friends_empty");
    // The button of the empty friend page leads to the page for finding players, which has no
    // suggestions yet and shows its own empty notice.
    Tap("FriendUI/NoFriendWidget/AddFriendButton");
    Settle();
    EXPECT_TRUE(IsShown("FriendUI/NoPlayerWidget"));
}

TEST_F(FriendsGallery, SelectFriend) {
    // The own name must be known before the picker is used, since one of the names typed below is
    // exactly that.
    SyncSelf();
    test::SyncServerTime(1700000000);
    auto ivy = Friend(1201, "Ivy of the Long Meadow Road");
    ivy->isOnline = true;
    auto oak = Friend(1202, "Oakley");
    oak->offlineTime = ServerTimeMgr::Instance().GetServerTimestamp() - 600;
    Sync({ivy, oak});
    Ref<MSG::MsgFriendInfo> picked;
    std::string typed;
    SelectFriendUI::Instance().ShowUI([&](Ref<MSG::MsgFriendInfo> info) { picked = info; },
                                      [&](const std::string& name) { typed = name; });
    Settle();
    ShotAtEveryShape("select_friend");

    // The rows of the last build stay over a closing; only a change of tab rebuilds them.
    SelectFriendUI::Instance().SetVisible(false);
    Settle();
    // Oakley is deleted while the picker is closed, so the rows it still holds and the friend list
    // now differ; the checks below tell by his name whether the rows were rebuilt.
    Receive(MSG_FRIEND_DELETE_RES, DeleteReply(1202, eFT_Friend));
    SelectFriendUI::Instance().ShowUI([&](Ref<MSG::MsgFriendInfo> info) { picked = info; },
                                      [&](const std::string& name) { typed = name; });
    Settle();
    EXPECT_TRUE(Shows("Oakley"));
    Tap("SelectFriendUI/TabButton1");
    EXPECT_TRUE(Shows("Oakley")) << "the current tab again rebuilds nothing";
    Tap("SelectFriendUI/TabButton2");
    EXPECT_FALSE(Shows("Oakley"));
    EXPECT_TRUE(Shows("Ivy of the Long Meadow Road")) << "both tabs list the friends";
    EXPECT_FALSE(IsShown("SelectFriendUI/1201/InfoButton")) << "a picker row asks for no details";

    // A name goes on under 25 bytes, the own name not; the field takes as much as is typed.
    const std::string eightWide = "\u3042\u3044\u3046\u3048\u304a\u304b\u304d\u304f";
    for (const auto& [name, refusal] :
         {std::pair<std::string, const char*>{std::string(25, 'n'), "FriendUI_NameToLong"},
          {PlayerMgr::Instance().GetRoleName(), "FriendUI_NameCantUs"},
          {eightWide, nullptr}}) {
        // Cleared on each pass, so that an empty text after a refusal proves the callback was not
        // called for this name.
        typed.clear();
        Type("SelectFriendUI/NameInput", name);
        Tap("SelectFriendUI/SearchButton");
        Settle();
        if (refusal) {
            EXPECT_EQ(LastHint(), MsgCfgTool::GetMessage(refusal)) << name;
            EXPECT_TRUE(typed.empty()) << name;
        } else {
            EXPECT_EQ(typed, name);
        }
    }
    Type("SelectFriendUI/NameInput", " Juno  ");
    Tap("SelectFriendUI/SearchButton");
    EXPECT_EQ(typed, " Juno  ") << "a name goes on as typed";
    Tap("SelectFriendUI/1201/ButtonContainer/InviteButton");
    Settle();
    ASSERT_TRUE(picked);
    // Inviting from a row hands that friend to the first callback and closes the picker; the name
    // callback has no part in it.
    EXPECT_EQ(picked->friendId, 1201U);
    EXPECT_FALSE(SelectFriendUI::Instance().IsVisible());
}

TEST_F(FriendsGallery, Together) {
    SyncSelf();
    Sync({Friend(1201, "Ivy of the Long Meadow Road")});
    Show<FriendInteractMainUI>();
    ShotAtEveryShape("friend_together");
    Tap("FriendInteractMainUI/TrainButton");
    Settle();
    // The partner's side on the right is still free and offers the invitation; the own side on the
    // left does not.
    EXPECT_TRUE(IsShown("FriendTrainUI/RightContainer/PlayerInfoContainer/InviteButton"));
    EXPECT_FALSE(IsShown("FriendTrainUI/LeftContainer/PlayerInfoContainer/InviteButton"));
    // The encouragement rests for a few seconds, shown on the button.
    Tap("FriendTrainUI/EncourageButton");
    // At 1.5 seconds the rest is still running and its label shows; after 6 more, 7.5 in all, it
    // must be over.
    RunFor(1.5F);
    EXPECT_TRUE(IsShown("FriendTrainUI/EncourageButton/LeftTimeLabel"));
    ShotAtEveryShape("friend_train");
    RunFor(6);
    EXPECT_FALSE(IsShown("FriendTrainUI/EncourageButton/LeftTimeLabel"));
    Tap("FriendTrainUI/CloseButton");
    Settle();
    Tap("FriendInteractMainUI/CultivationButton");
    Settle();
    // The level comes from the second message of SyncSelf, so the own side is filled from the
    // player's data.
    EXPECT_EQ(TextOf("FriendCultivationUI/LeftContainer/PlayerInfoContainer/RoleLvLabel"), "24");
    ShotAtEveryShape("friend_cultivation");
    // The invitation opens the friend picker, and choosing Ivy there answers with a message that
    // names what is yet to open.
    Tap("FriendCultivationUI/RightContainer/PlayerInfoContainer/InviteButton");
    Settle();
    Tap("SelectFriendUI/1201/ButtonContainer/InviteButton");
    Settle();
    EXPECT_TRUE(Shows("Your friend hears of it when cultivating together opens."));
    ShotAtEveryShape("friend_switch_tip");
}

}  // namespace
}  // namespace wm
