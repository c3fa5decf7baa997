/*
 * Drives the mail store and its window through the server messages a client would receive, then
 * checks the store's state, the events it raises and what the window's rows show. Tests build
 * mails with small helpers, deliver them through the fixture, and read results from the MailMgr
 * singleton or from nodes found by path. A row's node is named 99999999999 minus the mail's send
 * time, so paths can be worked out from the test data and ascending names run newest first. Window
 * tests often close the window, change the store or the server clock, and open it again, since a
 * row must then show current data.
 */
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "login/login_mgr.h"
#include "net/server_time_mgr.h"
#include "protocol/activity/mail.pb.h"
#include "social/mail/mail_mgr.h"
#include "social/mail/mail_ui.h"
#include "social/rows_in_view.h"
#include "support/game/window_test.h"
#include "support/game/wire.h"
#include "support/languages.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "ui/hud/icons/main_top_icon_container.h"
#include "world/game_stage.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

// The meaning of the parameters depends on the kind: the tests put an amount in param1 for gold
// and arena points, but an id in param1 and a count in param2 for items.
Ref<MSG::MailThingInfo> Thing(std::uint32_t kind, std::uint32_t param1 = 0, std::uint32_t param2 = 0) {
    auto thing = MakeRef<MSG::MailThingInfo>();
    thing->mailType = kind;
    thing->param1 = param1;
    thing->param2 = param2;
    return thing;
}

// Title and content are derived from the id, so a test can tell which mail a row shows. The send
// time decides the row's name, so two mails stored at once need different send times to be found
// apart. Time left starts at 259200 seconds, which is three days.
Ref<MSG::MailInfo> Mail(std::string id, std::uint32_t sendTime, List<Ref<MSG::MailThingInfo>> things = {}) {
    auto mail = MakeRef<MSG::MailInfo>();
    mail->mailid = id;
    mail->title = "Title " + id;
    mail->content = "Content of " + id;
    mail->sendtime = sendTime;
    mail->leftTime = 86400 * 3;
    mail->thinginfos = std::move(things);
    return mail;
}

// Listens to the store for the length of a test. It derives from Tracked so that it can be handed
// to the events as the owner of its handlers. The members have initializers, so they are set
// before the constructor body adds handlers that use them.
class Mailbox : public test::WindowTest, public Tracked {
protected:
    Mailbox() {
        mails.OnMailUpdateAction.Add(this, [this] { ++updates; });
        // Each delete event overwrites the list, so it holds the titles, not the ids, from the
        // latest reply alone.
        mails.OnMailDeleteAction.Add(this, [this](const List<std::string>& titles) { deleted = titles; });
    }

    // Sends all the mails in one sync message, so a push counts as one update however many mails
    // it carries.
    void Push(List<Ref<MSG::MailInfo>> infos) {
        MSG::MailSync sync;
        sync.mailInfos = std::move(infos);
        Receive(MSG_MAIL_SYNC, sync);
    }

    // Serves the read, take and delete replies, which all carry a list of ids in mailid. The
    // message type and the Reply type are given separately and must belong together.
    template <class Reply>
    void Answer(MsgTypes type, List<std::string> ids) {
        Reply reply;
        reply.mailid = std::move(ids);
        Receive(type, reply);
    }

    MailMgr& mails = MailMgr::Instance();
    int updates = 0;
    List<std::string> deleted;
};

using MailboxGallery = Mailbox;

TEST_F(Mailbox, APushAddsOrReplacesAndRepliesSetOnlyStoredFlags) {
    Push({Mail("a", 100, {Thing(eMTT_Gold, 50)}), Mail("b", 200)});
    // The unknown id must neither create an entry nor stop the flags of the stored mails from
    // being set.
    Answer<MSG::MailReadRes>(MSG_MAIL_READ_RES, {"a", "b", "ghost"});
    Answer<MSG::MailGetThingsRes>(MSG_MAIL_GET_THINGS_RES, {"a"});
    EXPECT_TRUE(mails.GetMailById("a")->mailInfo->isGetThing);
    EXPECT_TRUE(mails.GetMailById("b")->mailInfo->isReaded);
    EXPECT_FALSE(mails.GetMailById("ghost"));

    // The same id replaces the stored record, so the count stays at two and the flags set by the
    // earlier replies are gone.
    Push({Mail("a", 300, {Thing(eMTT_Gold, 50)})});
    EXPECT_EQ(mails.GetAllMail().Count(), 2);
    EXPECT_FALSE(mails.GetMailById("a")->mailInfo->isGetThing);
    EXPECT_FALSE(mails.GetMailById("a")->mailInfo->isReaded);
    // Two pushes and two replies make four updates; the three ids in the read reply still count as
    // one.
    EXPECT_EQ(updates, 4);
}

TEST_F(Mailbox, RedPointFollowsAttachmentsFirstThenTheReadMark) {
    // With an attachment only taken decides the red point, so a read mail whose gift waits still
    // has one. Without an attachment only read decides.
    struct Case {
        bool withThing;
        bool read;
        bool taken;
        bool redPoint;
    };
    for (const Case& c : {Case{true, true, false, true}, Case{true, false, true, false},
                          Case{false, false, false, true}, Case{false, true, false, false}}) {
        // The mail without an attachment still carries one entry, of kind 0, to show that such an
        // entry does not count as a thing to take.
        const Ref<MSG::MailInfo> info =
            Mail("x", 1, c.withThing ? List{Thing(eMTT_Item, 7, 1)} : List{Thing(0)});
        info->isReaded = c.read;
        info->isGetThing = c.taken;
        const MailMsgInfo mail(info, 0);
        EXPECT_EQ(mail.IsHaveThing(), c.withThing);
        EXPECT_EQ(mail.IsRedPoint(), c.redPoint) << c.withThing << c.read << c.taken;
    }
}

// The red point, kept between changes to the store, follows each kind of change.
TEST_F(Mailbox, TheKeptRedPointFollowsEachKindOfChange) {
    struct Case {
        std::string_view change;
        std::function<void()> make;
        bool redPoint;
    };
    // The steps build on each other and must run in this order. Each expected value is the
    // opposite of the one before, starting from false, so a kept value that misses a change fails
    // at that very step. The gift mail g is never marked read; taking its gift is enough to clear
    // its point.
    const Case cases[] = {
        {"a new mail", [&] { Push({Mail("a", 1)}); }, true},
        {"read", [&] { Answer<MSG::MailReadRes>(MSG_MAIL_READ_RES, {"a"}); }, false},
        {"a mail with a gift", [&] { Push({Mail("g", 2, {Thing(eMTT_Gold, 50)})}); }, true},
        {"its gift taken", [&] { Answer<MSG::MailGetThingsRes>(MSG_MAIL_GET_THINGS_RES, {"g"}); }, false},
        {"another new mail", [&] { Push({Mail("b", 3)}); }, true},
        {"deleted", [&] { Answer<MSG::MailDeleteRes>(MSG_MAIL_DELETE_RES, {"b"}); }, false},
        {"a new mail again", [&] { Push({Mail("c", 4)}); }, true},
        {"a lost connection", [] { LoginMgr::Instance().OnDisConnecAction(); }, false},
    };
    EXPECT_FALSE(mails.AnyRedPoint());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        EXPECT_EQ(mails.AnyRedPoint(), c.redPoint);
    }
}

// One row, filled again at each open as the same mail changes; a taken attachment also hides the new mark.
TEST_F(Mailbox, ARowsMarksFollowItsMailFromRefreshToRefresh) {
    struct Case {
        bool withThing;
        bool read;
        bool taken;
        bool newMark;
        bool takenMark;
        bool redPoint;
    };
    // The mail is sent at time 1, and 99999999999 - 1 gives the row name 99999999998.
    constexpr const char* kRow = "MailUI/LeftContainer/TopContainer/ScrollView/Grid/99999999998/";
    // The row exists before the first case, so every case refills a row and none depends on a
    // fresh one.
    Push({Mail("x", 1)});
    Show<MailUI>();
    // The last case goes back to an unread mail without a gift, so marks that earlier cases
    // switched off must come on again and the gift marks must go.
    for (const Case& c :
         {Case{true, false, false, true, false, true}, Case{true, true, true, false, true, false},
          Case{true, false, true, false, true, false}, Case{false, true, false, false, false, false},
          Case{false, false, false, true, false, true}}) {
        const Ref<MSG::MailInfo> info =
            Mail("x", 1, c.withThing ? List{Thing(eMTT_Gold, 5)} : List<Ref<MSG::MailThingInfo>>{});
        info->isReaded = c.read;
        info->isGetThing = c.taken;
        // The window is closed before the push, so the change reaches the row through the next
        // open.
        MailUI::Instance().SetVisible(false);
        Step();
        // The id and the send time stay the same, so the push replaces the record and the row
        // keeps its name.
        Push({info});
        Show<MailUI>();
        const std::string states = Format("{0}{1}{2}", c.withThing, c.read, c.taken);
        EXPECT_EQ(IsShown(std::string(kRow) + "NewMarkSprite"), c.newMark) << states;
        EXPECT_EQ(IsShown(std::string(kRow) + "GiftSprite"), c.withThing) << states;
        EXPECT_EQ(IsShown(std::string(kRow) + "HadGetThingSprite"), c.takenMark) << states;
        EXPECT_EQ(IsShown(std::string(kRow) + "RedSprite"), c.redPoint) << states;
        EXPECT_EQ(TextOf(std::string(kRow) + "TitleLabel"), "Title x");
    }
}

// The same record from open to open: the flag a reply sets on it in place, and the time left as the clock
// runs.
TEST_F(Mailbox, ARowFollowsItsMailsFlagsAndTimeLeftInPlace) {
    constexpr const char* kRow = "MailUI/LeftContainer/TopContainer/ScrollView/Grid/99999999998/";
    // The clock is set before the push because the time left is counted from the mail's arrival.
    test::SyncServerTime(1700000000);
    Push({Mail("x", 1, {Thing(eMTT_Gold, 5)})});
    Show<MailUI>();
    const std::string threeDays = TextOf(std::string(kRow) + "LeftLabel");
    EXPECT_TRUE(IsShown(std::string(kRow) + "NewMarkSprite"));
    MailUI::Instance().SetVisible(false);
    Settle();
    // A reply sets the flag on the record already stored, where a push would replace the record.
    // The mail is still unread, so the new mark can go only because the gift was taken.
    Answer<MSG::MailGetThingsRes>(MSG_MAIL_GET_THINGS_RES, {"x"});
    test::SyncServerTime(1700000000 + 86400 * 2);
    Show<MailUI>();
    EXPECT_FALSE(IsShown(std::string(kRow) + "NewMarkSprite"));
    EXPECT_TRUE(IsShown(std::string(kRow) + "HadGetThingSprite"));
    EXPECT_FALSE(IsShown(std::string(kRow) + "RedSprite"));
    EXPECT_EQ(TextOf(std::string(kRow) + "LeftLabel"), mails.GetMailById("x")->GetLeftTimeString());
    // Two of the three days have passed, so the text must differ from the first one; comparing
    // with the record alone would not show that it moved.
    EXPECT_NE(TextOf(std::string(kRow) + "LeftLabel"), threeDays);
}

// An unchanged mail's row shows, at each open, the time left that the clock now gives: through the days,
// under a day and once expired.
TEST_F(Mailbox, EachOpenShowsTheTimeLeftTheClockNowGives) {
    constexpr const char* kLeft = "MailUI/LeftContainer/TopContainer/ScrollView/Grid/99999999998/LeftLabel";
    constexpr std::uint32_t kStart = 1700000000;
    test::SyncServerTime(kStart);
    Push({Mail("x", 1)});
    // The mail lasts 259200 seconds. After 43200, 216000 remain, or 2.5 days, shown as "2 d"
    // because days round down. After 172801, 86399 remain and the text turns to hours and minutes.
    // After 250200, 9000 remain, shown as "02:30". The final step sets the clock back to the
    // start, so an expired row must find its text again.
    const struct {
        std::uint32_t passed;
        const char* text;
    } steps[] = {{0, "3 d"},        {43200, "2 d"},    {86000, "2 d"}, {172000, "1 d"},
                 {172801, "23:59"}, {250200, "02:30"}, {259210, ""},   {0, "3 d"}};
    for (const auto& step : steps) {
        test::SyncServerTime(kStart + step.passed);
        Show<MailUI>();
        EXPECT_EQ(TextOf(kLeft), step.text) << step.passed;
        MailUI::Instance().SetVisible(false);
        Settle();
    }
}

// Each open, rows are matched to the store's mails; removals, re-pushes and mails added after them leave rows
// and store in other orders, and each row still shows its own mail, none a mail gone, and a tap on it shows
// that mail, whether its node was taken over, copied while the window was closed or copied at the open.
TEST_F(Mailbox, EachRowShowsItsOwnMailAfterRemovalsAndAdds) {
    // What happens between two opens; the deletions are delivered before the pushes.
    struct Change {
        List<std::string> deleted;
        List<Ref<MSG::MailInfo>> pushed;
    };
    // As the window preload does: the window hears what comes while it is closed.
    MailUI::Instance().Init();
    Push({Mail("a", 1), Mail("b", 2)});
    Show<MailUI>();
    // This mail comes back after a was deleted, with the same id and send time, so its row has the
    // old name but must show the new title. The changed e is pushed while e is still stored, so it
    // tests replacement.
    auto renamed = Mail("a", 1);
    renamed->title = "Title a again";
    auto pushedAgain = Mail("e", 5);
    pushedAgain->title = "Title e again";
    // No more mails at once than the list shows without scrolling.
    for (const Change& change :
         {Change{{}, {Mail("c", 3), Mail("d", 4)}}, Change{{"b", "c"}, {Mail("e", 5), Mail("f", 6)}},
          Change{{"a", "d"}, {renamed, Mail("g", 7), pushedAgain}}, Change{{"e", "g", "zz"}, {Mail("h", 8)}},
          Change{{}, {Mail("b", 2), Mail("c", 3)}}}) {
        MailUI::Instance().SetVisible(false);
        Settle();
        if (!change.deleted.empty()) {
            Answer<MSG::MailDeleteRes>(MSG_MAIL_DELETE_RES, change.deleted);
        }
        Push(change.pushed);
        Show<MailUI>();
        const Handle<Node> grid = Find("MailUI/LeftContainer/TopContainer/ScrollView/Grid");
        List<std::string> shown;
        for (int index = 0; index < grid->ChildCount(); ++index) {
            // Inactive children are passed over, since the grid can hold nodes that stand for no
            // stored mail.
            if (grid->ChildAt(index).ActiveSelf()) {
                shown.push_back(grid->ChildAt(index).Name());
            }
        }
        List<std::string> stored;
        for (const auto& [id, mail] : mails.GetAllMail()) {
            stored.push_back(std::to_string(99999999999 - mail->mailInfo->sendtime));
            const std::string row =
                Format("MailUI/LeftContainer/TopContainer/ScrollView/Grid/{0}/", stored.back());
            EXPECT_EQ(TextOf(row + "TitleLabel"), mail->mailInfo->title) << id;
            // The tap checks that the button opens the mail whose title the row shows, as a node
            // that served another mail could keep its old target.
            Tap(row + "MailButton");
            Settle();
            EXPECT_EQ(TextOf("MailUI/RightContainer/TopContainer/ScrollView/Grid/ContentLabel"),
                      mail->mailInfo->content)
                << id;
        }
        // The store's order and the order of the grid's children may differ, so both lists are
        // sorted and compared by content. A row left over from a deleted mail, or a mail without a
        // row, makes them unequal.
        std::ranges::sort(shown);
        std::ranges::sort(stored);
        EXPECT_EQ(shown, stored);
    }
}

// A node taken over from a deleted mail comes with the frame it showed.
// A long list keeps on only the rows its view can reach; on each open, and after mails come while it
// stands low, the view shows each mail in its place, newest first, down to the last.
TEST_F(Mailbox, EveryRowTheViewComesToStandsInItsPlace) {
    MailUI::Instance().CheckLoadResource();
    MailUI::Instance().Init();
    const std::string list = "MailUI/LeftContainer/TopContainer/ScrollView";
    // Both ends are included, so push(0, 39) sends 40 mails. A higher index means a later send
    // time and so a place nearer the top.
    const auto push = [&](int first, int last) {
        List<Ref<MSG::MailInfo>> infos;
        for (int index = first; index <= last; ++index) {
            infos.push_back(Mail(Format("m{0}", index), static_cast<std::uint32_t>(1000 + index)));
        }
        Push(infos);
    };
    // The child named MailItemWidget is left out because it is not named after a mail. The other
    // names all have eleven digits, so comparing them as text gives the same order as comparing
    // the numbers.
    const auto rowsInOrder = [&] {
        List<Handle<Node>> rows = Find(list + "/Grid")->Children().FindAll([](const Handle<Node>& row) {
            return row->Name() != "MailItemWidget";
        });
        rows.Sort([](const Handle<Node>& a, const Handle<Node>& b) { return a->Name() < b->Name(); });
        return rows;
    };
    push(0, 39);
    for (int open = 0; open < 2; ++open) {
        Show<MailUI>();
        if (open == 1) {
            // The list is moved away from the top first, because the 20 mails that follow are
            // newer than all the others and belong above the rows in view.
            Drag(list, {0, 1200});
            Settle();
            push(40, 59);
            Settle();
        }
        EXPECT_TRUE(test::ShowsEachRowInPlaceToTheEnd(*this, list, rowsInOrder(), 1, [this] { Settle(); }))
            << "open " << open;
        MailUI::Instance().SetVisible(false);
        Settle();
    }
}

// A row beyond the view's reach takes its mail's look only as it wakes, and an open that finds the store as
// the rows last listed it walks none of them: after the clock, and then the mails' flags, moved while the
// window was closed, every row that runs shows its mail as it now stands, down to the last.
TEST_F(Mailbox, EveryRowThatRunsShowsItsMailAsItNowStands) {
    constexpr int kDrags = 12;
    MailUI::Instance().CheckLoadResource();
    MailUI::Instance().Init();
    const std::string list = "MailUI/LeftContainer/TopContainer/ScrollView";
    constexpr std::uint32_t kStart = 1700000000;
    constexpr int kMails = 40;
    test::SyncServerTime(kStart);
    List<Ref<MSG::MailInfo>> infos;
    List<std::string> ids;
    for (int index = 0; index < kMails; ++index) {
        infos.push_back(Mail(Format("m{0}", index), static_cast<std::uint32_t>(1000 + index)));
        ids.push_back(infos.back()->mailid);
    }
    Push(infos);
    // The first two opens differ only by the clock: 255600 seconds left give "2 d", 169200 give "1
    // d". At the third, 159200 still give "1 d", so what changes there is the read flag, and a row
    // that kept its old look is caught by its new mark.
    const struct {
        std::uint32_t passed;
        bool readWhileClosed;
        const char* left;
    } opens[] = {{3600, false, "2 d"}, {90000, false, "1 d"}, {100000, true, "1 d"}};
    for (const auto& open : opens) {
        test::SyncServerTime(kStart + open.passed);
        if (open.readWhileClosed) {
            // The reply names all 40 mails, so rows beyond the view's reach must lose their mark
            // too, once they wake.
            Answer<MSG::MailReadRes>(MSG_MAIL_READ_RES, ids);
        }
        Show<MailUI>();
        // The mails have no attachments, so the new mark depends on the read flag alone.
        const auto check = [&open](const Node& row) {
            EXPECT_EQ(row.Get<Label>("LeftLabel")->Text(), open.left) << row.Name() << " at " << open.passed;
            EXPECT_EQ(row.Find("NewMarkSprite")->ActiveSelf(), !open.readWhileClosed) << row.Name();
        };
        const int dormant = test::CheckRunningRowsWhileDragging(
            *this, list, {0, 400}, kDrags, "MailItemWidget", check, [this] { Settle(); });
        // Without a dormant row the test would pass without touching the case it is meant for.
        EXPECT_GT(dormant, 0) << "the list holds rows beyond its reach";
        // The oldest mail was sent at 1000, which gives the name 99999998999. Its row must be
        // awake at the end, or the drags stopped short and the last rows went unchecked.
        EXPECT_FALSE(Find(list + "/Grid/99999998999")->IsDormant()) << "the view came to the oldest mail";
        MailUI::Instance().SetVisible(false);
        Settle();
    }
}

TEST_F(Mailbox, OneRowShowsTheSelectionFrameFromOpenToOpen) {
    constexpr const char* kGrid = "MailUI/LeftContainer/TopContainer/ScrollView/Grid";
    // Collects every framed row instead of looking at the expected one, so a second frame left on
    // another row also fails the comparison.
    const auto framed = [&] {
        List<std::string> rows;
        const Handle<Node> grid = Find(kGrid);
        for (int index = 0; index < grid->ChildCount(); ++index) {
            const Node& row = grid->ChildAt(index);
            if (row.ActiveSelf() && IsShown(Format("{0}/{1}/SelectedSprite", kGrid, row.Name()))) {
                rows.push_back(row.Name());
            }
        }
        return rows;
    };
    const auto rowOf = [](std::uint32_t sendTime) { return std::to_string(99999999999 - sendTime); };
    // Only closes the window; the Show that follows each call does the opening.
    const auto reopen = [&] {
        MailUI::Instance().SetVisible(false);
        Settle();
    };
    // Each open frames the newest letter; a tap moves the frame to the letter tapped.
    const auto openAndTap = [&](std::uint32_t sendTime) {
        Show<MailUI>();
        EXPECT_EQ(framed(), List{rowOf(4)});
        Tap(Format("{0}/{1}/MailButton", kGrid, rowOf(sendTime)));
        Settle();
        EXPECT_EQ(framed(), List{rowOf(sendTime)});
    };
    Push({Mail("a", 2), Mail("b", 3), Mail("c", 4)});
    openAndTap(3);

    reopen();
    // The deleted mail is the one whose row had the frame at closing, and a new mail comes in its
    // place. The frame must not pass to that mail along with the node; the newest letter is still
    // the one sent at 4.
    Answer<MSG::MailDeleteRes>(MSG_MAIL_DELETE_RES, {"b"});
    Push({Mail("d", 1)});
    openAndTap(1);
    reopen();
    Show<MailUI>();
    EXPECT_EQ(framed(), List{rowOf(4)});
}

TEST_F(Mailbox, AttachmentsBecomeRewardsAndUnknownKindsAreLeftOut) {
    auto rune = Thing(eMTT_Rune, 3, 4);
    rune->param3 = 2;
    rune->param4 = 5;
    // Seven entries go in and five rewards come out: kind 0 and eMTT_Cnt are dropped, and the rest
    // keep their order.
    const MailMsgInfo mail(
        Mail("x", 1,
             {Thing(eMTT_Pet, 2001, 1), Thing(eMTT_Item, 3005, 20), Thing(0, 9), Thing(eMTT_ArenaPoint, 150),
              Thing(eMTT_Cnt, 9), rune, Thing(eMTT_Bike, 12, 99)}),
        0);
    const RewardList rewards = mail.GetRewardItemList();
    // An assertion that ends the test, because the lines below index up to rewards[4].
    ASSERT_EQ(rewards.Count(), 5);
    EXPECT_EQ(rewards[0]->rwdType, eRewardItemType::eRTT_Pet);
    EXPECT_EQ(rewards[0]->id, 2001U);
    EXPECT_EQ(rewards[0]->number, 1U);
    EXPECT_EQ(rewards[0]->param1, 1U);
    EXPECT_EQ(rewards[1]->rwdType, eRewardItemType::eRTT_Item);
    EXPECT_EQ(rewards[1]->number, 20U);
    EXPECT_EQ(rewards[2]->rwdType, eRewardItemType::eRTT_ArenaPoint);
    // For arena points param1 is the amount, 150, so the reward has no id.
    EXPECT_EQ(rewards[2]->id, 0U);
    EXPECT_EQ(rewards[2]->number, 150U);
    EXPECT_EQ(rewards[3]->rwdType, eRewardItemType::eRTT_Rune);
    EXPECT_EQ(rewards[3]->param4, 5U);
    EXPECT_EQ(rewards[4]->rwdType, eRewardItemType::eRTT_Bike);
    // The bike's param2 is 99, yet its number stays 0: the second parameter is not taken as a
    // count for every kind.
    EXPECT_EQ(rewards[4]->number, 0U);
}

TEST_F(Mailbox, RemainingTimeTextAndAnEarlierServerClock) {
    const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
    // Each mail arrives at the current time, so the whole of leftTime remains. Below an hour the
    // text is minutes and seconds, and from 3600 on it is hours and minutes, so "01:00" means one
    // hour. From 86400 on it is whole days rounded down: one second short of two days is still "1
    // d".
    const struct {
        std::uint32_t left;
        std::string text;
    } cases[] = {{3599, "59:59"}, {3600, "01:00"},        {86399, "23:59"},
                 {86400, "1 d"},  {2 * 86400 - 1, "1 d"}, {0, ""}};
    for (const auto& c : cases) {
        const Ref<MSG::MailInfo> info = Mail("x", 1);
        info->leftTime = c.left;
        EXPECT_EQ(MailMsgInfo(info, now).GetLeftTimeString(), c.text) << c.left;
    }
    const Ref<MSG::MailInfo> info = Mail("x", 1);
    info->leftTime = 600;
    // All 600 seconds have passed, so exactly zero remain, which already counts as expired.
    EXPECT_EQ(MailMsgInfo(info, now - 600).GetLeftTimeString(), "");
    // A clock set back before the arrival wraps the unsigned time gone, so the mail reads as expired.
    EXPECT_EQ(MailMsgInfo(info, now + 60).GetLeftTimeString(), "");
}

TEST_F(Mailbox, DeleteListsStoredTitlesOnceInReplyOrder) {
    Push({Mail("a", 1), Mail("b", 2), Mail("c", 3)});
    // The push has already counted as an update, so the count starts again and covers the two
    // delete replies alone.
    updates = 0;
    // The first c removes the mail, so the second finds nothing and adds no title. Titles follow
    // the reply, c before a, and not the order of the store.
    Answer<MSG::MailDeleteRes>(MSG_MAIL_DELETE_RES, {"c", "ghost", "a", "c"});
    EXPECT_EQ(deleted, (List<std::string>{"Title c", "Title a"}));
    EXPECT_EQ(mails.GetAllMail().Keys(), List<std::string>{"b"});
    // A reply that matches no stored mail still raises both events: the list of titles becomes
    // empty and the update count reaches two.
    Answer<MSG::MailDeleteRes>(MSG_MAIL_DELETE_RES, {"ghost"});
    EXPECT_TRUE(deleted.empty());
    EXPECT_EQ(updates, 2);
}

TEST_F(Mailbox, LeavingForTheLoginStageEmptiesTheStoreWithoutAnEvent) {
    Push({Mail("a", 1)});
    MailUI::Instance();
    // Reset after the push, so that an update raised by the emptying would show.
    updates = 0;
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(mails.GetAllMail().empty());
    EXPECT_EQ(updates, 0);
    // This push brings the count to one, and it must still be one after the stage switch empties
    // the store again.
    Push({Mail("b", 1)});
    // A logout goes back to the login stage without a lost connection.
    StageMgr::Instance().OnStartSwitchGameStageAction(eGameStage::eGS_Login, eGameStage::eGS_Main);
    EXPECT_TRUE(mails.GetAllMail().empty());
    EXPECT_EQ(updates, 1);
}

// The square brackets must reach the screen as typed; a label that read them as markup would show
// the title without its tags.
TEST_F(Mailbox, ATitleIsShownAsSentMarkupAndAll) {
    auto letter = Mail("l", 1);
    letter->title = "About the [b]river[/b]";
    Push({letter});
    Show<MailUI>();
    EXPECT_TRUE(Shows("About the [b]river[/b]"));
}

// MailboxGallery is another name for the same fixture, but GoogleTest lists its tests as a suite
// of their own, so the tests that take pictures can be chosen or left out by name.
TEST_F(MailboxGallery, ALetterInEveryLanguage) {
    auto letter = Mail("l", ServerTimeMgr::Instance().GetServerTimestamp() - 600, {Thing(eMTT_Gold, 500)});
    // The title mixes Thai, Japanese and an emoji joined from several code points, which puts font
    // fallback and joined characters into a single line.
    letter->title =
        "จดหมายจากหมู่บ้าน 👨‍👩‍👧‍👦 村からの手紙";
    for (const test::SpokenLine& spoken : test::kEveryLanguage) {
        letter->content += Format("{0}: {1}\n", spoken.name, spoken.line);
    }
    Push({letter});
    Show<MailUI>();
    Shot("mail_languages");
}

TEST_F(MailboxGallery, Window) {
    const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
    auto welcome = Mail("w", now - 3600, {Thing(eMTT_Gold, 2000), Thing(eMTT_Item, 100000, 3)});
    welcome->title = "Welcome to Wildmere";
    welcome->content = "Welcome, trainer! Here is a purse of gold and a few lantern seeds to start with.";
    auto letter = Mail("l", now - 7200);
    letter->title = "A very long title that goes on and on about the river and the reeds beside it";
    letter->isReaded = true;
    // The older letter is put first in the push, yet the window must open on the newer welcome
    // mail.
    Push({letter, welcome});
    Show<MailUI>();
    EXPECT_EQ(TextOf("MailUI/RightContainer/TopContainer/ScrollView/Grid/ContentLabel"), welcome->content);
    // While the gift waits, the reward button is shown and the delete button is not.
    EXPECT_TRUE(IsShown("MailUI/RightContainer/DownContainer/RewardButton"));
    EXPECT_FALSE(IsShown("MailUI/RightContainer/DownContainer/DeleteButton"));
    ShotAtEveryShape("mail");

    welcome->isGetThing = true;
    // The window is still open when the changed mail arrives; it is then closed and opened, so the
    // check looks at a fresh open.
    Push({welcome});
    MailUI::Instance().SetVisible(false);
    Settle();
    Show<MailUI>();
    EXPECT_TRUE(IsShown("MailUI/RightContainer/DownContainer/GetRewardSprite"));
    Shot("mail_taken");

    // A letter without attachments keeps the attachments' box, empty.
    Tap(Format("MailUI/LeftContainer/TopContainer/ScrollView/Grid/{0}/MailButton",
               99999999999 - letter->sendtime));
    Settle();
    EXPECT_EQ(TextOf("MailUI/RightContainer/TopContainer/ScrollView/Grid/ContentLabel"), letter->content);
    EXPECT_TRUE(IsShown("MailUI/RightContainer/MiddleContainer"));
    Shot("mail_letter");

    // The picture is taken after the tap on the button that deletes all, so it shows what the
    // window asks or tells at that point.
    Tap("MailUI/DeleteAllButton");
    Settle();
    Shot("mail_delete_hint");
}

}  // namespace
}  // namespace wm
