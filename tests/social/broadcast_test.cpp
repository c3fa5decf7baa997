/*
 * Feeds broadcast messages to the BrocastMgr singleton and checks its two stores, a newest-first
 * history and a queue of what to show next, along with the marquee and the chat window's system
 * page. A live sync fills both stores, while a cached sync replaces the history and queues
 * nothing. A delete acts on the queue at once but raises no update event, so an open page keeps
 * its rows until the next sync.
 */
#include "engine/gui/label.h"
#include "login/login_mgr.h"
#include "protocol/activity/broadcast.pb.h"
#include "social/broadcast/brocast_mgr.h"
#include "social/broadcast/brocast_ui.h"
#include "social/chat/chat_ui.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

Ref<MSG::MsgBrocastInfo> Broadcast(std::string id, std::uint32_t stamp, bool standing = false,
                                   std::uint32_t type = 0) {
    auto info = MakeRef<MSG::MsgBrocastInfo>();
    info->brocastId = id;
    info->brocastInfo = "News " + id;
    info->timeStamp = stamp;
    info->isReapeat = standing;
    info->type = type;
    return info;
}

class Broadcasts : public test::WindowTest, public Tracked {
protected:
    void Live(List<Ref<MSG::MsgBrocastInfo>> infos) {
        MSG::MsgBrocastSync sync;
        sync.brocastInfoList = std::move(infos);
        Receive(MSG_BROCAST_SYNC, sync);
    }

    void Delete(const std::string& id) {
        MSG::MsgBrocastDeleteSync sync;
        sync.brocastId = id;
        Receive(MSG_BROCAST_DELETE_SYNC, sync);
    }

    // Reading takes a one-time broadcast off the queue and sends a standing one to the back, so a
    // call changes what the next call returns. An empty queue gives null, recorded as "-".
    List<std::string> Shown(int count) {
        List<std::string> ids;
        for (int index = 0; index < count; ++index) {
            const Ref<MSG::MsgBrocastInfo> next = broadcasts.GetNextShowBrocastInfo();
            ids.push_back(next ? next->brocastId : "-");
        }
        return ids;
    }

    BrocastMgr& broadcasts = BrocastMgr::Instance();
};

using BroadcastsGallery = Broadcasts;

TEST_F(Broadcasts, HistoryKeepsTwentyAndTheQueueShowsAllInOrder) {
    List<Ref<MSG::MsgBrocastInfo>> infos;
    for (std::uint32_t index = 0; index < 25; ++index) {
        infos.push_back(Broadcast("b" + std::to_string(index), index));
    }
    Live(infos);
    const BrocastMgr::BrocastList listed = broadcasts.GetBrocastInfoList();
    // Of b0 to b24 the history lists the newest twenty, b24 down to b5. The queue still holds b0
    // to b4.
    ASSERT_EQ(listed.Count(), 20);
    EXPECT_EQ(listed.front()->brocastId, "b24");
    EXPECT_EQ(listed.back()->brocastId, "b5");
    // One read more than the 25 waiting, which leaves the queue drained for the check below.
    EXPECT_EQ(Shown(26).front(), "b0");
    EXPECT_FALSE(broadcasts.IsHaveBrocastInfo());
}

TEST_F(Broadcasts, StandingOnesRotateUntilDeleted) {
    Live({Broadcast("a", 1, true), Broadcast("once", 2), Broadcast("b", 3, true)});
    // The first round runs in order of arrival: a, once, b. After it "once" is used up, and a and
    // b take turns.
    EXPECT_EQ(Shown(7), (List<std::string>{"a", "once", "b", "a", "b", "a", "b"}));
    int updates = 0;
    broadcasts.OnBrocastInfoUpdateAction.Add(this, [&updates] { ++updates; });
    Delete("a");
    EXPECT_EQ(updates, 0);
    // The seven reads above ended on b, so a would have come next had it not been deleted.
    EXPECT_EQ(Shown(2), (List<std::string>{"b", "b"}));
    // A one-time broadcast still waiting is not shown, but the lists keep it.
    Live({Broadcast("late", 4)});
    Delete("late");
    EXPECT_EQ(Shown(1), List<std::string>{"b"});
    EXPECT_EQ(broadcasts.GetBrocastInfoList().front()->brocastId, "late");
}

TEST_F(Broadcasts, CachedSyncReplacesTheHistoryAndFilteredOnesStayOut) {
    MSG::MsgBrocastCachedSync cached;
    for (std::uint32_t index = 0; index < 30; ++index) {
        cached.brocastInfoList.push_back(Broadcast("c" + std::to_string(index), 100 + index));
    }
    Receive(MSG_BROCAST_CACHED_SYNC, cached);
    EXPECT_EQ(broadcasts.GetBrocastInfoList().Count(), 20);
    EXPECT_EQ(broadcasts.GetBrocastInfoList().front()->brocastId, "c29");
    // The cached broadcasts are history and must not start the marquee.
    EXPECT_FALSE(broadcasts.IsHaveBrocastInfo());
    // With a first argument of 1 the second may be 16 but not 17, while a first argument of 2
    // still accepts 17.
    EXPECT_FALSE(isValidType(1, 17));
    EXPECT_TRUE(isValidType(1, 16));
    EXPECT_TRUE(isValidType(2, 17));
}

TEST_F(Broadcasts, OnlyTheLiveHistoryHasALimit) {
    List<Ref<MSG::MsgBrocastInfo>> infos;
    for (std::uint32_t index = 0; index < 120; ++index) {
        infos.push_back(Broadcast("b" + std::to_string(index), index));
    }
    for (std::uint32_t index = 0; index < 25; ++index) {
        infos.push_back(Broadcast("s" + std::to_string(index), index, true));
    }
    Live(infos);
    // The first round takes 120 one-time and 25 standing broadcasts, indexes 0 to 144. Index 145
    // therefore starts the second round at s0, and 170 reads complete that round.
    const List<std::string> shown = Shown(170);
    EXPECT_EQ(shown.front(), "b0") << "every waiting one is shown";
    EXPECT_EQ(shown[145], "s0") << "every standing one takes its turn";

    MSG::MsgBrocastCachedSync cached;
    for (std::uint32_t stamp = 1; stamp <= 120; ++stamp) {
        cached.brocastInfoList.push_back(Broadcast("c" + std::to_string(stamp), 1000 + stamp));
    }
    Receive(MSG_BROCAST_CACHED_SYNC, cached);
    // Each older live one pushes out the oldest of the 120 that the cached sync left.
    for (int index = 0; index < 90; ++index) {
        Live({Broadcast("old", 0)});
    }
    // Ninety pushes leave thirty of the 120 cached ones. The list gives the newest twenty, c120
    // down to c101, so the last entry is still a cached one.
    EXPECT_EQ(broadcasts.GetBrocastInfoList().back()->brocastId, "c101");
}

TEST_F(Broadcasts, TheMarqueeScrollsEachTextOnOneLineThenHides) {
    // The line break is dropped and no space takes its place.
    EXPECT_EQ(BrocastUI::getBrocastInfo("a\nb"), "ab");
    BrocastUI& marquee = BrocastUI::Instance();
    Live({Broadcast("one", 1), Broadcast("two", 2)});
    // The start-up, which subscribes the marquee, does not run here.
    marquee.PlayNext();
    Settle();
    EXPECT_TRUE(marquee.IsVisible());
    EXPECT_EQ(TextOf("BrocastUI/ContentLabel"), "News one");
    // The run has to outlast the first text but not the second as well, or the label check below
    // would come too late.
    RunFor(20);
    EXPECT_EQ(TextOf("BrocastUI/ContentLabel"), "News two");
    RunFor(20);
    Settle();
    EXPECT_FALSE(marquee.IsVisible());
    EXPECT_FALSE(marquee.IsPlay());
}

TEST_F(Broadcasts, BroadcastsThatSayTheSameShareOneRowOfTheSystemPage) {
    auto again = Broadcast("again", 2);
    // The ids differ and the texts match, so three broadcasts make two rows: rows are merged by
    // what they say.
    again->brocastInfo = "News once";
    Live({Broadcast("once", 1), again, Broadcast("other", 3)});
    ChatUI::Instance().Show(eChatUITabType::eCUITT_System);
    Settle();
    int rows = 0;
    for (const Handle<Node>& row :
         Find("ChatUI/Container/ContentContainer/SystemContainer/ScrollView/Table")->Children()) {
        // Inactive children of the table are not on show, so they are left out of the count.
        rows += row->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(rows, 2);
}

TEST_F(Broadcasts, ADeletedStandingOneStaysOnTheSystemPageUntilTheNextUpdate) {
    Live({Broadcast("a", 1, true), Broadcast("b", 2)});
    ChatUI::Instance().Show(eChatUITabType::eCUITT_System);
    Settle();
    Delete("a");
    Settle();
    EXPECT_TRUE(Shows("News a"));
    // A sync without broadcasts is still an update, and it makes the open page read the history
    // again.
    Live({});
    Settle();
    EXPECT_FALSE(Shows("News a"));
    EXPECT_TRUE(Shows("News b"));
}

TEST_F(Broadcasts, ADisconnectEmptiesTheLists) {
    Live({Broadcast("a", 1, true), Broadcast("b", 2)});
    int updates = 0;
    broadcasts.OnBrocastInfoUpdateAction.Add(this, [&updates] { ++updates; });
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(updates, 0) << "the lists keep their rows until their next update";
    EXPECT_TRUE(broadcasts.GetBrocastInfoList().empty());
    EXPECT_FALSE(broadcasts.IsHaveBrocastInfo());
}

TEST_F(BroadcastsGallery, MarqueeAndSystemPage) {
    const auto said = [](std::string id, std::uint32_t stamp, std::string text, bool standing = false) {
        auto info = Broadcast(std::move(id), stamp, standing);
        info->brocastInfo = std::move(text);
        return info;
    };
    Live({said("s", 300, "The ferry to the reed islands sails every hour from the mill pier.", true),
          said("o", 200, "Juniper hatched a shining [D9690F]Glimmel[-]!")});
    // Takes the standing ferry broadcast off the front, so that the marquee starts with the
    // Glimmel one and its colour markup.
    broadcasts.GetNextShowBrocastInfo();
    BrocastUI::Instance().PlayNext();
    RunFor(2);
    ShotAtEveryShape("broadcast_marquee");
    Live({said("l", 250,
               "The [D9690F]harvest fair[-] opens in the village square at noon: bring your best berries "
               "and your friendliest pets, there are prizes for both!")});
    ChatUI::Instance().Show(eChatUITabType::eCUITT_System);
    Settle();
    EXPECT_TRUE(Shows("harvest fair"));
    ShotAtEveryShape("broadcast_system");
}

}  // namespace
}  // namespace wm
