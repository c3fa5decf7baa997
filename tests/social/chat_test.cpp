/*
 * Drives the chat through the messages a server would send and checks the ChatMgr store, then the
 * window, its pages and the mini strip that draw from it. The Chat fixture builds talk lines,
 * delivers them with Sync and records the events the store raises. Channel lines and whispers are
 * held apart: a channel by its number, a whisper under the other player's id. Table rows take
 * their names from message times or player ids, which is how the tests find them and how the
 * tables order them. The gallery tests at the end take pictures of the same views.
 */
#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/local_space.h"
#include "engine/gui/widget.h"
#include "login/login_mgr.h"
#include "net/server_time_mgr.h"
#include "protocol/activity/broadcast.pb.h"
#include "protocol/activity/chat.pb.h"
#include "protocol/activity/friend.pb.h"
#include "protocol/system/player.pb.h"
#include "social/broadcast/brocast_mgr.h"
#include "social/chat/chat_mgr.h"
#include "social/chat/chat_mini_ui.h"
#include "social/chat/chat_pages.h"
#include "social/chat/chat_rows.h"
#include "social/chat/chat_ui.h"
#include "social/chat/private_chat_container.h"
#include "support/game/window_test.h"
#include "support/game/wire.h"
#include "support/languages.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

Ref<MSG::MsgTalkPlayerInfo> Player(std::uint64_t id, std::string name) {
    auto player = MakeRef<MSG::MsgTalkPlayerInfo>();
    player->playerId = id;
    player->playerName = std::move(name);
    player->lv = 12;
    player->headImage = 1;
    return player;
}

// Subscribes to the store's events before a test runs. The records differ in kind: synced holds
// the channels of the latest sync alone, while whisperPartners and contactEvents grow until a test
// clears them.
class Chat : public test::WindowTest, public Tracked {
protected:
    Chat() {
        chat.OnTalkMsgSyncAction.Add(this,
                                     [this](const List<std::uint32_t>& channels) { synced = channels; });
        chat.OnTalkWisperAction.Add(this,
                                    [this](std::uint64_t partner) { whisperPartners.push_back(partner); });
        chat.OnPlayerLeastUserAction.Add(this, [this] { ++contactEvents; });
    }

    // The id that decides which side of a whisper is the partner. It follows the player info the
    // client has received, so a test that sends its own must do so before building lines with
    // Self().
    std::uint64_t Self() const { return PlayerMgr::Instance().GetDBID(); }

    Ref<MSG::MsgTalkContent> Talk(std::uint32_t channel, std::string id, std::uint32_t time,
                                  Ref<MSG::MsgTalkPlayerInfo> sender, std::string text = "hello") {
        auto talk = MakeRef<MSG::MsgTalkContent>();
        talk->chatId = std::move(id);
        talk->type = channel;
        talk->chatTalkType = eCTT_Txt;
        talk->time = time;
        talk->srcPlayerInfo = std::move(sender);
        talk->talkContent = std::move(text);
        return talk;
    }

    // Fills in both the target's id and its info. The id is read before the pointer is moved away,
    // so these two lines must keep their order. The time is fixed at 100, and a test that needs a
    // row of its own sets another.
    Ref<MSG::MsgTalkContent> Whisper(std::string id, Ref<MSG::MsgTalkPlayerInfo> from,
                                     Ref<MSG::MsgTalkPlayerInfo> to, std::string text = "hello") {
        auto talk = Talk(eCCT_Whipser, std::move(id), 100, std::move(from), std::move(text));
        talk->targetPlayerId = to->playerId;
        talk->targetPlayerInfo = std::move(to);
        return talk;
    }

    void Sync(List<Ref<MSG::MsgTalkContent>> talks) {
        MSG::MsgTalkMsgSync sync;
        sync.msgContents = std::move(talks);
        Receive(MSG_TALK_MSG_SYNC, sync);
    }

    ChatMgr& chat = ChatMgr::Instance();
    List<std::uint32_t> synced;
    List<std::uint64_t> whisperPartners;
    int contactEvents = 0;
};

using ChatGallery = Chat;

TEST_F(Chat, AChannelKeepsItsFiftyNewestInArrivalOrder) {
    List<Ref<MSG::MsgTalkContent>> talks;
    // Times fall as the index rises, so a store sorted by time would hold these lines in reverse
    // and fail the checks below.
    for (int index = 0; index < 60; ++index) {
        // A sender's clock may run anywhere; the store keeps the order of arrival.
        talks.push_back(Talk(eCCT_CrossServer, "w" + std::to_string(index), 1000 - index, Player(50, "Ivy")));
    }
    talks.push_back(Talk(9, "odd", 1, Player(50, "Ivy")));
    talks.push_back(Talk(eCCT_ThisServer, "s1", 1, Player(50, "Ivy")));
    Sync(talks);
    const ChatMgr::TalkList& world = chat.GetTalkContent(eCCT_CrossServer);
    // Sixty lines come and fifty stay: w0 to w9 are dropped from the front, leaving w10 to w59.
    ASSERT_EQ(world.Count(), 50);
    EXPECT_EQ(world.front()->chatId, "w10");
    EXPECT_EQ(world.back()->chatId, "w59");
    // Each channel is named once, in the order it first appears in the batch. The unknown channel
    // 9 is announced too, although nothing is stored for it.
    EXPECT_EQ(synced, (List<std::uint32_t>{eCCT_CrossServer, 9, eCCT_ThisServer}));
    EXPECT_EQ(chat.GetTalkContent(eCCT_ThisServer).Count(), 1);
    EXPECT_TRUE(chat.GetTalkContent(9).empty());
}

TEST_F(Chat, EveryLineIsStoredAsItCame) {
    test::SyncServerTime(1000);
    const std::uint32_t ahead = ServerTimeMgr::Instance().GetServerTimestamp() + 365 * 86400;
    // The batch repeats an id, leaves one empty and carries a time a year ahead. Three stored
    // lines show that none of this makes the store drop, merge or correct a line.
    Sync({Talk(eCCT_CrossServer, "a", 1, Player(50, "Ivy")), Talk(eCCT_CrossServer, "", 2, Player(50, "Ivy")),
          Talk(eCCT_CrossServer, "a", ahead, Player(50, "Ivy"))});
    const ChatMgr::TalkList& lines = chat.GetTalkContent(eCCT_CrossServer);
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines[1]->chatId, "");
    EXPECT_EQ(lines[2]->chatId, "a");
    EXPECT_EQ(lines[2]->time, ahead) << "a sender's clock is kept as it came";

    Sync({Whisper("w", Player(51, "Oak"), Player(Self(), "Me")),
          Whisper("w", Player(51, "Oak"), Player(Self(), "Me"))});
    // Whispers with the same id are not merged either.
    EXPECT_EQ(chat.GetWisperTalkContent(51).Count(), 2);
}

TEST_F(Chat, EveryWhisperPartnerKeepsHisListUntilTheDisconnect) {
    const auto self = Player(Self(), "Me");
    for (std::uint64_t id = 1; id <= 60; ++id) {
        Sync({Whisper("first" + std::to_string(id), Player(id, "P"), self)});
    }
    // The limit of fifty counts lines for one partner. The number of partners passes it here
    // without the first one losing his list.
    EXPECT_EQ(chat.GetAllWhisperTalkContent().Count(), 60);
    EXPECT_EQ(chat.GetWisperTalkContent(1).Count(), 1);
    for (int index = 0; index < 51; ++index) {
        Sync({Whisper("more" + std::to_string(index), Player(2, "P"), self)});
    }
    // Partner 2 already has "first2", so 51 more make 52 lines. The two oldest, "first2" and
    // "more0", go.
    ASSERT_EQ(chat.GetWisperTalkContent(2).Count(), 50);
    EXPECT_EQ(chat.GetWisperTalkContent(2).front()->chatId, "more1");
}

TEST_F(Chat, WhispersGoToThePartnerOfEitherSide) {
    const auto self = Player(Self(), "Me");
    const auto ash = Player(71, "Ash");
    const auto bea = Player(72, "Bea");
    // An own whisper without a target names no partner to file it under, and in the one below
    // neither side is this player. Both are dropped without a contact or an event.
    auto ownWithoutTarget = Talk(eCCT_Whipser, "x", 100, self);
    auto strangers = Whisper("y", ash, bea);
    Sync({Whisper("1", ash, self), Whisper("2", self, bea), ownWithoutTarget, strangers});
    EXPECT_EQ(chat.GetWisperTalkContent(71).Count(), 1);
    EXPECT_EQ(chat.GetWisperTalkContent(72).Count(), 1);
    EXPECT_EQ(chat.GetAllWhisperTalkContent().Count(), 2);
    ASSERT_EQ(chat.GetPlayerLeastUser().Count(), 2);
    EXPECT_EQ(chat.GetPlayerLeastUser()[0]->playerId, 71U);
    // One event for each new contact, Ash and Bea.
    EXPECT_EQ(contactEvents, 2);
    // The batch files lines for two partners, but the whisper event comes once and names 72.
    EXPECT_EQ(whisperPartners, List<std::uint64_t>{72});
    EXPECT_TRUE(chat.GetTalkContent(eCCT_Whipser).empty());
}

TEST_F(Chat, RecentContactsStayUniqueAndAllAreKept) {
    MSG::MsgTalkLeastUserRes reply;
    for (std::uint64_t id = 1; id <= 25; ++id) {
        reply.talkSync.push_back(Player(id, "P" + std::to_string(id)));
    }
    Receive(MSG_TALK_LEAST_USER_RES, reply);
    // The chat asks at every opening; the same answer lists nobody twice.
    Receive(MSG_TALK_LEAST_USER_RES, reply);
    const auto& contacts = chat.GetPlayerLeastUser();
    ASSERT_EQ(contacts.Count(), 25);
    EXPECT_EQ(contacts.front()->playerId, 1U);
    // The server's reply empties the contact list; no request needs to be sent from here for that.
    Receive(MSG_TALK_CLEAR_LEAST_USER_RES, MSG::MsgTalkClearLeastUserRes());
    EXPECT_TRUE(chat.GetPlayerLeastUser().empty());
}

TEST_F(Chat, DeleteTakesTheFirstChannelThatHoldsTheId) {
    // The same id stands in two channels and a whisper list. One delete takes out a single copy,
    // the one in this server's channel, and leaves the other two.
    Sync({Talk(eCCT_ThisServer, "d", 1, Player(50, "Ivy")), Talk(eCCT_CrossServer, "d", 1, Player(50, "Ivy")),
          Whisper("d", Player(71, "Ash"), Player(Self(), "Me"))});
    MSG::MsgTalkDeleteSync remove;
    remove.chatId = "d";
    Receive(MSG_TALK_DELETE_SYNC, remove);
    EXPECT_TRUE(chat.GetTalkContent(eCCT_ThisServer).empty());
    EXPECT_EQ(chat.GetTalkContent(eCCT_CrossServer).Count(), 1);
    EXPECT_EQ(chat.GetWisperTalkContent(71).Count(), 1);
}

TEST_F(Chat, BanLeftTimeAndTheDisconnectEmptyEverything) {
    test::SyncServerTime(5000);
    const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
    MSG::MsgTalkInfoSync info;
    info.worldTalkCnt = 4;
    info.banCanTalkTime = now;
    Receive(MSG_TALK_INFO_SYNC, info);
    // A ban that ends at this very second counts as over.
    EXPECT_EQ(chat.GetBanTalkLeftTime(), 0U);
    info.banCanTalkTime = now + 90;
    Receive(MSG_TALK_INFO_SYNC, info);
    // The end lies 90 seconds ahead and the server time has not moved since it was read, so the
    // full 90 are left.
    EXPECT_EQ(chat.GetBanTalkLeftTime(), 90U);

    Sync({Talk(eCCT_CrossServer, "w", 1, Player(50, "Ivy")),
          Whisper("1", Player(71, "Ash"), Player(Self(), "Me"))});
    // The syncs above have raised events already. Clearing the records here makes the checks at
    // the end speak for the disconnect alone, and the info handler is added this late for the same
    // reason.
    synced.clear();
    whisperPartners.clear();
    contactEvents = 0;
    int infoEvents = 0;
    chat.OnTalkInfoAction.Add(this, [&infoEvents] { ++infoEvents; });
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(chat.GetBanTalkLeftTime(), 0U);
    EXPECT_EQ(chat.GetWorldTalkCnt(), 0U);
    EXPECT_TRUE(chat.GetTalkContent(eCCT_CrossServer).empty());
    EXPECT_TRUE(chat.GetAllWhisperTalkContent().empty());
    EXPECT_TRUE(chat.GetPlayerLeastUser().empty());
    // The views keep their lines until their next update.
    EXPECT_TRUE(synced.empty());
    EXPECT_EQ(contactEvents, 0);
    EXPECT_EQ(infoEvents, 0);
}

TEST_F(Chat, SendChecksRunInOrderAndEachPageKeepsItsOwnPace) {
    // A page with nothing but a bare node, enough to run the send checks without the chat window.
    // Two of them show that the waiting time belongs to a page and not to the chat as a whole.
    struct Page : IChatUIModule {
        Page() : IChatUIModule(Node::Create("Page")) {}
    };
    Page world;
    Page server;
    test::SyncServerTime(5000);
    // 509 bytes is the longest text that passes; the 510 below are refused, as is an empty text.
    const std::string longest(509, 'a');
    EXPECT_FALSE(world.CheckIsCanSendTalkMsg(""));
    EXPECT_FALSE(world.CheckIsCanSendTalkMsg(std::string(510, 'a')));
    // 170 characters of three bytes make 510 bytes, one too many.
    std::string wide;
    for (int index = 0; index < 169; ++index) {
        wide += "\xE6\x98\x9F";
    }
    // 169 characters make 507 bytes and pass, which shows that the limit counts bytes. A limit on
    // characters would let the next one through as well.
    EXPECT_TRUE(world.CheckIsCanSendTalkMsg(wide));
    EXPECT_FALSE(world.CheckIsCanSendTalkMsg(wide + "\xE6\x98\x9F"));
    // The checks that passed above start no wait, so this first real send goes through.
    EXPECT_TRUE(world.SendTalkMsg(longest, eCCT_CrossServer, 0));
    RunFor(1.5F);
    // A second send on the same page is refused after 1.5 seconds and accepted after 2.5. The
    // other page sends in between, because its own wait has not begun.
    EXPECT_FALSE(world.SendTalkMsg("again", eCCT_CrossServer, 0));
    EXPECT_TRUE(server.SendTalkMsg("elsewhere", eCCT_ThisServer, 0));
    RunFor(1);
    EXPECT_TRUE(world.SendTalkMsg("[FF0000]red", eCCT_CrossServer, 0));
}

TEST_F(Chat, AnotherPlayersNameAndLineShowTheirMarkupAsTyped) {
    // Both the name and the line carry markup. The window has to show the brackets themselves, or
    // a player could colour or restyle his text.
    Sync({Talk(eCCT_CrossServer, "w1", 100, Player(9, "[b]Ivy[/b]"), "[FF0000]Thanks[-]")});
    ChatUI::Instance().Show(eChatUITabType::eCUITT_CrossServer);
    Settle();
    EXPECT_TRUE(Shows("[b]Ivy[/b]"));
    EXPECT_TRUE(Shows("[FF0000]Thanks[-]"));
}

TEST_F(Chat, OwnBubblesGrowWithTheirText) {
    // The bubble is 30 taller than its text but at least 100: a text of 70 just reaches that
    // floor, and 71 gives 101.
    EXPECT_EQ(ChatCommonItemWidget::BubbleHeight(40), 100);
    EXPECT_EQ(ChatCommonItemWidget::BubbleHeight(70), 100);
    EXPECT_EQ(ChatCommonItemWidget::BubbleHeight(71), 101);
    // A system row is named 9999999999 minus its time, so a newer broadcast has the smaller name
    // and sorts first. A chat row is named by the time itself, which puts the oldest first.
    EXPECT_EQ(SystemRowName(1700000000), "8299999999");
    EXPECT_EQ(ChatRowName(1700000000), "1700000000");
}

// The table stacks each row at the height its bubble gives it; the header's labels stay within the row.
TEST_F(Chat, EachRowStandsAsTallAsItsBubble) {
    // The lines field is the count the label must wrap to at its width in the window, so a change
    // of font or width shows up here before the heights are compared.
    struct Case {
        const char* name;
        const char* text;
        bool own;
        int lines;
    };
    const Case cases[] = {
        {"Ivy", "hi", false, 1},
        {"Ivy", "Has anyone seen the blue-tailed darter by the ferry this morning?", false, 2},
        {"Oak",
         "The river is wide and the reeds are tall, so I never know where to start looking for one of "
         "them, and by the time I have found the right bank the sun is already going down.",
         false, 5},
        {"Ivy", "\U0001F600\U0001F43E\U0001F33F", false, 1},
        {"Me", "Yes! Two of them by the reeds, and one more by the mill.", true, 2},
        {"Ivy of the Long Meadow Road by the Old Mill", "ok", false, 1},
    };
    List<Ref<MSG::MsgTalkContent>> talks;
    for (int index = 0; index < std::ssize(cases); ++index) {
        const Case& one = cases[index];
        // Times one second apart give each row a name of its own, and the loop below finds the
        // rows by those names.
        talks.push_back(Talk(eCCT_CrossServer, Format("w{0}", index), 1700000000 + index,
                             Player(one.own ? Self() : 60 + index, one.name), one.text));
    }
    Sync(talks);
    Show<ChatUI>();
    RunFor(1);
    const Handle<Node> table = Find("ChatUI/WorldContainer/ScrollView/Table");
    float top = 0;
    for (int index = 0; index < std::ssize(cases); ++index) {
        SCOPED_TRACE(cases[index].text);
        const Handle<Node> row = table->Find(Format("{0}", 1700000000 + index));
        ASSERT_TRUE(row);
        const int lines = row->Get<Label>("ContentContainer/ChatLabel")->LineCount();
        EXPECT_EQ(lines, cases[index].lines);
        const float height = row->Get<Widget>()->Size().y;
        // Past the floor a row grows by 35 for each line. Two lines give 96 + 70 = 166, which is
        // also the floor for a single line; five lines give 96 + 175 = 271.
        EXPECT_EQ(height, lines <= 2 ? 166 : 96 + 35 * lines);
        for (const char* header : {"ContentContainer/LvLabel", "ContentContainer/TimeLabel"}) {
            const Handle<Label> label = row->Get<Label>(header);
            EXPECT_EQ(label->LineCount(), 1) << header;
            const Rect rect = TransformRect(LocalMatrix(*label->GetNode()), label->LocalRect());
            EXPECT_TRUE(row->Get<Widget>()->LocalRect().Contains(rect.min)) << header;
            EXPECT_TRUE(row->Get<Widget>()->LocalRect().Contains(rect.max)) << header;
        }
        if (index > 0) {
            // Rows stack downwards while y grows upwards, so a row must start at the previous
            // row's y less that row's height. The first row has nothing above it to compare with.
            EXPECT_EQ(row->LocalPosition().y, top);
        }
        top = row->LocalPosition().y - height;
    }
}

// A full channel opens with the rows near the view built; the others stand as tall as their messages make
// them, and each is built before a frame of the glide to the end brings it into the clip.
TEST_F(Chat, ALongListBuildsEachRowWholeBeforeItShows) {
    constexpr char kFiveLines[] =
        "The river is wide and the reeds are tall, so I never know where to start looking for one of them, "
        "and "
        "by the time I have found the right bank the sun is already going down.";
    const char* const texts[] = {"hi", "Has anyone seen the blue-tailed darter by the ferry this morning?",
                                 kFiveLines};
    // Everything that shows on a row depends on the index alone, and the prefix goes only into the
    // id. The lines made later with "v" must therefore look just like the "w" ones, which the
    // comparison of pictures at the end needs.
    const auto line = [&](int index, std::string_view prefix) {
        return Talk(eCCT_CrossServer, Format("{0}{1}", prefix, index), 1700000000 + index,
                    Player(index % 4 == 0 ? Self() : 60, "Ivy"), texts[index % 3]);
    };
    List<Ref<MSG::MsgTalkContent>> talks;
    for (int index = 0; index < 50; ++index) {
        talks.push_back(line(index, "w"));
    }
    Sync(talks);
    ChatUI::Instance().Show(eChatUITabType::eCUITT_CrossServer);
    const Handle<ScrollView> view = Get<ScrollView>("ChatUI/WorldContainer/ScrollView");
    const Handle<Node> table = Find("ChatUI/WorldContainer/ScrollView/Table");
    struct Stand {
        float top;
        float height;
    };
    // Copies each row's place and height in child order, so that a copy from before the glide can
    // be compared with one from after it.
    const auto stands = [&] {
        List<Stand> rows;
        for (int index = 0; index < table->ChildCount(); ++index) {
            const Node& row = table->ChildAt(index);
            rows.push_back({row.LocalPosition().y, row.Get<Widget>()->Size().y});
        }
        return rows;
    };
    // Counts the rows not built yet, told by their missing HeadButton. It also fails the test when
    // such a row overlaps the clip, so the glide below calls it for each frame and ignores the
    // count.
    const auto bareRows = [&] {
        int bare = 0;
        for (int index = 0; index < table->ChildCount(); ++index) {
            const Node& row = table->ChildAt(index);
            bare += row.Find("HeadButton") ? 0 : 1;
            const std::optional<Rect> bounds = WidgetBounds(row, *view->GetNode());
            const Rect clip = view->GetPanel()->LocalRect();
            // The comparisons are strict: a row that merely touches the edge of the clip does not
            // count as showing.
            if (row.ActiveInHierarchy() && bounds && bounds->min.y < clip.max.y &&
                bounds->max.y > clip.min.y) {
                EXPECT_TRUE(row.Find("HeadButton")) << row.Name() << " shows bare";
            }
        }
        return bare;
    };
    // The window switches on at the end of a frame and is drawn in the next.
    for (int frame = 0; frame < 10 && !view->GetNode()->ActiveInHierarchy(); ++frame) {
        Step();
    }
    // This frame draws the window that the loop above waited for.
    Step();
    ASSERT_EQ(table->ChildCount(), 50);
    // More than thirty of the fifty rows are still bare, so opening the window has built just a
    // part of the list.
    EXPECT_GT(bareRows(), 30);
    const List<Stand> first = stands();
    // The bounds are taken while most rows are bare. Building a row must not change them, or the
    // scroll amount would shift under the glide.
    const Rect firstBounds = view->ContentBounds();
    // The cap of 120 frames ends the loop if the glide stalls, and the check after it then reports
    // that.
    for (int frame = 0; frame < 120 && view->ScrollAmount().y < 1; ++frame) {
        Step();
        bareRows();
    }
    EXPECT_GE(view->ScrollAmount().y, 1);
    const List<Stand> last = stands();
    for (int index = 0; index < 50; ++index) {
        EXPECT_EQ(first[index].top, last[index].top) << index;
        EXPECT_EQ(first[index].height, last[index].height) << index;
    }
    EXPECT_EQ(view->ContentBounds(), firstBounds);

    // At the end it shows what the same lines show when they come a few at a time, so that each row is built
    // whole at once.
    const auto atEnd = [&] {
        // The wait lets movement settle, and setting the amount to 1 puts both pictures at the
        // same place, whatever the glide or the batches left behind.
        RunFor(2);
        view->SetScrollAmount({0, 1});
        Step();
        return Capture();
    };
    const Image glided = atEnd();
    // Empties the list through the server's delete messages, one id at a time, so the window stays
    // open and the same table is filled again.
    for (const Ref<MSG::MsgTalkContent>& talk : talks) {
        MSG::MsgTalkDeleteSync gone;
        gone.chatId = talk->chatId;
        Receive(MSG_TALK_DELETE_SYNC, gone);
    }
    // Rows stay in the table as inactive children after their lines are gone, so the active ones
    // are counted and not the children.
    ASSERT_EQ(
        std::ranges::count_if(table->Children(), [](const Handle<Node>& row) { return row->ActiveSelf(); }),
        0);
    for (int first = 0; first < 50; first += ChatItemContainer::kMostWholeAdds) {
        List<Ref<MSG::MsgTalkContent>> some;
        for (int index = first; index < first + ChatItemContainer::kMostWholeAdds; ++index) {
            some.push_back(line(index, "v"));
        }
        Sync(some);
        // A frame after each batch lets the list take it in before the next one comes, which keeps
        // each addition small enough to be built whole.
        Step();
    }
    EXPECT_EQ(bareRows(), 0);
    const Image built = atEnd();
    ASSERT_EQ(glided.width, built.width);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the pixel arrays.
    EXPECT_TRUE(glided.pixels == built.pixels);
}

TEST_F(Chat, MiniChatTakesTheNewestOfEverySource) {
    // The whisper's time is 100 and the broadcast's 150, both later than the channel lines at 1 to
    // 3.
    Sync({Talk(eCCT_CrossServer, "w1", 1, Player(50, "Ivy")),
          Talk(eCCT_CrossServer, "w2", 2, Player(50, "Ivy")),
          Talk(eCCT_CrossServer, "w3", 3, Player(50, "Ivy")),
          Whisper("p", Player(71, "Ash"), Player(Self(), "Me"))});
    auto broadcast = MakeRef<MSG::MsgBrocastInfo>();
    broadcast->brocastId = "b";
    broadcast->brocastInfo = "The ferry leaves at noon.";
    broadcast->timeStamp = 150;
    MSG::MsgBrocastCachedSync cached;
    cached.brocastInfoList.push_back(broadcast);
    Receive(MSG_BROCAST_CACHED_SYNC, cached);
    const List<ChatMiniItemInfo> candidates = ChatMiniUI::CollectCandidates();
    // Five entries went in and four come out, newest first: the broadcast at 150, the whisper at
    // 100, then w3. One of the older channel lines is left out.
    ASSERT_EQ(candidates.Count(), 4);
    EXPECT_EQ(candidates[0].brocastInfo->brocastId, "b");
    EXPECT_EQ(candidates[1].talkContent->chatId, "p");
    EXPECT_EQ(candidates[2].talkContent->chatId, "w3");
    // A line of height 80 moves the next one down by 90, and one of height 40 by 55. The step is
    // therefore not simply the height plus a fixed gap: a short line takes more room than that.
    EXPECT_EQ(ChatMiniUI::NextLineY(149, 80), 59);
    EXPECT_EQ(ChatMiniUI::NextLineY(149, 40), 94);
}

TEST_F(Chat, TheListFollowsItsEndUntilThePlayerScrollsAway) {
    constexpr char kList[] = "ChatUI/WorldContainer/ScrollView";
    List<Ref<MSG::MsgTalkContent>> talks;
    // Twenty lines are more than the view holds, which is needed for there to be an end to scroll
    // to.
    for (int index = 0; index < 20; ++index) {
        talks.push_back(Talk(eCCT_CrossServer, "w" + std::to_string(index), 1, Player(50, "Ivy")));
    }
    Sync(talks);
    Show<ChatUI>();
    RunFor(1);
    const Handle<ScrollView> view = Get<ScrollView>(kList);
    EXPECT_GE(view->ScrollAmount().y, 1);
    Sync({Talk(eCCT_CrossServer, "w20", 1, Player(50, "Ivy"))});
    // Three frames are enough to start the glide but not to finish it, so the amount must lie
    // strictly between 0 and 1.
    Step(3);
    EXPECT_GT(view->ScrollAmount().y, 0);
    EXPECT_LT(view->ScrollAmount().y, 1) << "the view glides to the end";
    RunFor(1);
    EXPECT_GE(view->ScrollAmount().y, 1);

    Drag(kList, {0, -400});
    RunFor(2);
    const float away = view->ScrollAmount().y;
    // Without this the rest would prove nothing, since a view still at its end would rightly
    // follow the new line.
    ASSERT_LT(away, 1);
    Sync({Talk(eCCT_CrossServer, "w21", 1, Player(50, "Ivy"))});
    RunFor(1);
    EXPECT_LT(view->ScrollAmount().y, 1);

    // Each open puts the view back at its start and glides from there to the end.
    for (int open = 0; open < 2; ++open) {
        ChatUI::Instance().SetVisible(false);
        Settle();
        // Opening the window follows the end again even though the player had scrolled away before
        // it closed.
        ChatUI::Instance().Show(eChatUITabType::eCUITT_CrossServer);
        Step(3);
        EXPECT_LT(view->ScrollAmount().y, 1) << "open " << open;
        RunFor(2);
        EXPECT_GE(view->ScrollAmount().y, 1) << "open " << open;
    }
}

TEST_F(Chat, EveryRefreshOfAChooserListClearsItsTick) {
    const auto self = Player(Self(), "Me");
    Sync({Whisper("1", Player(71, "Ash"), self)});
    ChatUI::Instance().Show(eChatUITabType::eCUITT_Whipser);
    Settle();
    const ChatWhipserUIModule& page = ChatUI::Instance().GetWhisperPage();
    // There is a contact in the list, but opening the page chooses nobody.
    EXPECT_EQ(page.GetCurrentWisperUserId(), 0U);
    const std::string ash = Format("ChatUI/LeastContainer/ScrollView/Table/{0}/", PrivateChatRowName(71));
    Tap(ash + "WidgetButton");
    Settle();
    EXPECT_EQ(page.GetCurrentWisperUserId(), 71U);
    // The new contact is Bea, yet Ash loses his tick: the refresh clears the choice for the list
    // as a whole, and the page then has no partner.
    Sync({Whisper("2", Player(72, "Bea"), self)});
    Settle();
    EXPECT_FALSE(IsShown(ash + "CheckSprite")) << "a new contact refreshes the list";
    EXPECT_EQ(page.GetCurrentWisperUserId(), 0U);

    // The friend list is a second chooser behind its own tab, and it has to follow the same rule
    // as the contacts.
    MSG::MsgFriendInfoSync friends;
    friends.friendInfos.push_back(MakeRef<MSG::MsgFriendInfo>());
    friends.friendInfos.back()->friendId = 73;
    friends.friendInfos.back()->lv = 31;
    Receive(MSG_FRIEND_INFO_SYNC, friends);
    Tap("ChatUI/PrivateChatContainer/TabContainer/TabWidget2/TabButton");
    Settle();
    const std::string cy = Format("ChatUI/FriendContainer/ScrollView/Table/{0}/", PrivateChatRowName(73));
    EXPECT_EQ(TextOf(cy + "LvLabel"), "31");
    Tap(cy + "WidgetButton");
    Settle();
    EXPECT_EQ(page.GetCurrentWisperUserId(), 73U);
    // The same message again, with nothing changed in it, is enough to refresh the list and clear
    // the choice.
    Receive(MSG_FRIEND_INFO_SYNC, friends);
    Settle();
    EXPECT_EQ(page.GetCurrentWisperUserId(), 0U) << "a friend update refreshes the list";
}

TEST_F(Chat, RowsSortByTheirMessagesTime) {
    // The later message arrives first, so an order by arrival would put it on top. The rows are
    // named by time, and the table sorts by that.
    Sync({Talk(eCCT_CrossServer, "late", 1700000200, Player(50, "Ivy"), "second"),
          Talk(eCCT_CrossServer, "early", 1700000100, Player(51, "Oak"), "first")});
    Show<ChatUI>();
    RunFor(1);
    const Handle<Node> table = Find("ChatUI/WorldContainer/ScrollView/Table");
    const Handle<Node> early = table->Find("1700000100");
    const Handle<Node> late = table->Find("1700000200");
    ASSERT_TRUE(early && late);
    EXPECT_GT(early->LocalPosition().y, late->LocalPosition().y) << "the older one stands above";
}

// Between two opens lines come and the oldest leave the store; one line came twice under its id.
TEST_F(Chat, EachOpenListsEveryLineTheStoreHoldsOnce) {
    constexpr std::uint32_t kFirstTime = 1700000000;
    // The index sets a line's id, time and text together, so lines(39, 1) makes an exact repeat of
    // the last of the first forty.
    const auto lines = [&](int first, int count) {
        List<Ref<MSG::MsgTalkContent>> talks;
        for (int index = first; index < first + count; ++index) {
            talks.push_back(Talk(eCCT_CrossServer, "w" + std::to_string(index), kFirstTime + index,
                                 Player(50, "Ivy"), "line " + std::to_string(index)));
        }
        return talks;
    };
    const auto shownRows = [this] {
        List<std::string> names;
        const Handle<Node> table = Find("ChatUI/WorldContainer/ScrollView/Table");
        for (int index = 0; index < table->ChildCount(); ++index) {
            // Rows without a line stay in the table switched off, so they must not be counted as
            // shown.
            if (table->ChildAt(index).ActiveSelf()) {
                names.push_back(table->ChildAt(index).Name());
            }
        }
        names.Sort();
        return names;
    };
    const auto storedRows = [this] {
        List<std::string> names;
        for (const Ref<MSG::MsgTalkContent>& talk : chat.GetTalkContent(eCCT_CrossServer)) {
            // The store keeps a line that came twice, but the table shows it once. Names already
            // listed are skipped so that the two lists can match.
            if (!names.Contains(ChatRowName(talk->time))) {
                names.push_back(ChatRowName(talk->time));
            }
        }
        names.Sort();
        return names;
    };
    Sync(lines(0, 40));
    Sync(lines(39, 1));
    // The store holds fifty: the last line drops the oldest.
    for (const auto& [first, count] : {std::pair{40, 9}, std::pair{49, 1}, std::pair{50, 0}}) {
        Show<ChatUI>();
        Settle();
        EXPECT_EQ(shownRows(), storedRows()) << "before line " << first;
        ChatUI::Instance().SetVisible(false);
        Settle();
        Sync(lines(first, count));
    }
}

// Chooses the partner from code and not by a tap. The choice has to survive the frames that follow
// and bring up that partner's lines.
TEST_F(Chat, ChoosingAContactOnTheWhisperPageTicksHim) {
    const auto self = Player(Self(), "Me");
    Sync({Whisper("1", Player(71, "Ash"), self, "from Ash"), Whisper("2", Player(72, "Bea"), self)});
    ChatUI::Instance().Show(eChatUITabType::eCUITT_Whipser);
    Settle();
    ChatWhipserUIModule& page = ChatUI::Instance().GetWhisperPage();
    page.ChatWithPlayer(71);
    Settle();
    EXPECT_EQ(page.GetCurrentWisperUserId(), 71U);
    EXPECT_TRUE(Shows("from Ash"));
}

TEST_F(Chat, ARefreshedChooserListStandsAtItsTop) {
    MSG::MsgTalkLeastUserRes reply;
    // Thirty contacts overflow the list, so it can be dragged away from its top.
    for (std::uint64_t id = 1; id <= 30; ++id) {
        reply.talkSync.push_back(Player(id, "P" + std::to_string(id)));
    }
    Receive(MSG_TALK_LEAST_USER_RES, reply);
    ChatUI::Instance().Show(eChatUITabType::eCUITT_Whipser);
    Settle();
    constexpr char kList[] = "ChatUI/LeastContainer/ScrollView";
    const Handle<ScrollView> view = Get<ScrollView>(kList);
    Drag(kList, {0, 400});
    RunFor(2);
    // The drag must really have moved the list, or the return to the top would show nothing.
    ASSERT_GT(view->ScrollAmount().y, 0);
    Sync({Whisper("new", Player(99, "New"), Player(Self(), "Me"))});
    Settle();
    EXPECT_LE(view->ScrollAmount().y, 0);
}

TEST_F(Chat, AHiddenWhisperPageKeepsItsChooserFollowingTheContacts) {
    const auto self = Player(Self(), "Me");
    Sync({Whisper("1", Player(71, "Ash"), self)});
    ChatUI::Instance().Show(eChatUITabType::eCUITT_Whipser);
    Settle();
    // Switching to another tab hides the whisper page while the chat window stays open.
    Tap("ChatUI/TabButton1");
    Settle();
    Sync({Whisper("2", Player(72, "Bea"), self)});
    Settle();
    // Looks the row up in the tree, because its page is hidden at this point and the row is not on
    // screen.
    EXPECT_TRUE(
        test::Target(Format("ChatUI/LeastContainer/ScrollView/Table/{0}", PrivateChatRowName(72))).Find())
        << "hiding the page leaves the chooser's lists subscribed";
    EXPECT_TRUE(test::Target("ChatUI/LeastContainer/ScrollView/PlayerWidget").Find()) << "the row template";
}

TEST_F(Chat, ThePageShownLastFollowsTheServerUntilTheNextOpening) {
    constexpr char kFree[] = "ChatUI/WorldContainer/LimitContainer/NumberContainer/FreeLabel/NumberLabel";
    MSG::MsgTalkInfoSync info;
    info.worldTalkCnt = 1;
    Receive(MSG_TALK_INFO_SYNC, info);
    Show<ChatUI>();
    // The label gives what is left of the three free lines, not what was used: one sent leaves 2,
    // two leave 1.
    EXPECT_EQ(TextOf(kFree), "(2/3)");
    ChatUI::Instance().SetVisible(false);
    Settle();
    info.worldTalkCnt = 2;
    Receive(MSG_TALK_INFO_SYNC, info);
    // Read straight after the message, without a frame in between, so the label has to change
    // while the message is handled.
    EXPECT_EQ(TextOf(kFree), "(1/3)") << "closing the window closes no page";
    Show<ChatUI>();
    EXPECT_EQ(TextOf(kFree), "(1/3)");
}

// A refusal shows its code's text, or its bare key; none while the window is closed.
TEST_F(Chat, AnErrorShowsTheHintOfItsCodesKeyWhileTheWindowIsOpen) {
    MSG::MsgTalkErrorSync error;
    error.error = 1;
    // With the window closed the error must pass without a hint, even though code 1 has a text.
    Receive(MSG_TALK_ERROR_SYNC, error);
    RunFor(0.5F);
    EXPECT_FALSE(Shows("That player is offline or does not exist."));

    Show<ChatUI>();
    for (const auto& [code, hint] :
         {std::pair(1U, "That player is offline or does not exist."), std::pair(7U, "ChatUI_Error7")}) {
        error.error = code;
        Receive(MSG_TALK_ERROR_SYNC, error);
        RunFor(0.5F);
        EXPECT_TRUE(Shows(hint)) << code;
    }
    // Code 7 has no text, so the key itself is shown and the failed lookup is logged once.
    EXPECT_EQ(test::ExpectError("ChatUI_Error7"), 1);
}

TEST_F(ChatGallery, Window) {
    MSG::PlayerSelfInfoSync me;
    // This id must be set before the first use of Self() below, or the lines built as the player's
    // own would belong to somebody else.
    me.dbid = 4021;
    // The longest name the name drawing gives.
    me.name = "Juniper Reedwhistle";
    me.roleType = 1;
    Receive(MSG_PLAYER_SELFINFO_SYNC, me);
    const auto ivy = Player(50, "Ivy of the Long Meadow Road");
    const auto self = Player(Self(), PlayerMgr::Instance().GetRoleName());
    Sync({Talk(eCCT_CrossServer, "w1", 1700000000, ivy, "Anyone seen a blue-tailed darter near the ferry?"),
          Talk(eCCT_CrossServer, "w2", 1700000060, self, "Yes! Two of them by the reeds this morning."),
          Talk(eCCT_CrossServer, "w3", 1700000120, ivy,
               "Thanks so much, I have been looking for one all week long and the river is so wide "
               "that I never know where to start. Off I go!"),
          Talk(eCCT_CrossServer, "w4", 1700000180, self, "Good luck!")});
    Show<ChatUI>();
    RunFor(0.5F);
    ShotAtEveryShape("chat_world");

    const auto answer = Whisper("p2", self, ivy);
    // The answer needs a time apart from the 100 that Whisper sets. It gives the row the name
    // "160", by which it is found below.
    answer->time = 160;
    Sync({Whisper("p1", ivy, self), answer});
    Tap("ChatUI/TabButton4");
    Settle();
    Shot("chat_whisper_none");
    // A partner's row is named twelve nines less his id, so Ivy's 50 gives 999999999949.
    Tap("ChatUI/PrivateContainer/PrivateChatContainer/LeastContainer/ScrollView/Table/999999999949/"
        "WidgetButton");
    RunFor(0.5F);
    EXPECT_TRUE(Shows("hello"));
    const Handle<Label> ownName =
        Find("ChatUI/PrivateContainer/ScrollView/Table/160")->Get<Label>("ContentContainer/NameLabel");
    EXPECT_LE(ownName->MeasureWidth(ownName->Text()), ownName->Size().x) << "not shrunk to fit";
    ShotAtEveryShape("chat_whisper");

    Tap("ChatUI/TabButton3");
    Settle();
    // No guild line has been sent, so this shows the page without any, as do the two after it.
    Shot("chat_guild");
    Tap("ChatUI/TabButton2");
    Settle();
    Shot("chat_server_empty");
    Tap("ChatUI/TabButton5");
    Settle();
    Shot("chat_system_empty");
}

// Twenty broadcasts fill more than the system page's list, which clips them at its box as the other pages do.
TEST_F(ChatGallery, SystemPage) {
    MSG::MsgBrocastCachedSync cached;
    for (int number = 1; number <= 20; ++number) {
        auto broadcast = MakeRef<MSG::MsgBrocastInfo>();
        broadcast->brocastId = Format("b{0}", number);
        broadcast->brocastInfo = Format("News {0}: the ferry leaves at noon.", number);
        // The times run from 101 to 120, which makes number 20 the newest. System rows sort newest
        // first, so it stands at the top, where the check below can see it.
        broadcast->timeStamp = static_cast<std::uint32_t>(100 + number);
        cached.brocastInfoList.push_back(broadcast);
    }
    Receive(MSG_BROCAST_CACHED_SYNC, cached);
    Show<ChatUI>();
    Tap("ChatUI/TabButton5");
    RunFor(0.5F);
    EXPECT_TRUE(Shows("News 20"));
    ShotAtEveryShape("chat_system");
}

TEST_F(ChatGallery, EveryLanguage) {
    List<Ref<MSG::MsgTalkContent>> talks;
    std::uint32_t time = 1700000000;
    for (const test::SpokenLine& spoken : test::kEveryLanguage) {
        const auto from = Player(60 + talks.Count(), std::string(spoken.name));
        // The time moves on by a minute for each line, which gives every row its own name and
        // keeps the languages in the order of the table.
        talks.push_back(Talk(eCCT_CrossServer, Format("w{0}", talks.Count()), time += 60, from,
                             std::string(spoken.line)));
    }
    Sync(talks);
    Show<ChatUI>();
    RunFor(0.5F);
    Shot("chat_languages");
    // The list opens at its end, so the first languages come into view only after a long drag
    // back.
    Drag("ChatUI/WorldContainer/ScrollView", {0, -1500});
    RunFor(2);
    Shot("chat_languages_first");
}

TEST_F(ChatGallery, MiniChat) {
    // Before any line the strip is empty.
    Show<ChatMiniUI>();
    for (const char* line : {"ChatWidget1", "ChatWidget2"}) {
        EXPECT_FALSE(IsShown(std::string("ChatMiniUI/Container/Container/") + line)) << line;
    }
    EXPECT_TRUE(VisibleTexts().empty()) << "no line stands in for the missing ones";
    ShotAtEveryShape("chat_mini_empty");
    // The strip is closed and shown again so that it opens with the new lines already in the
    // store.
    ChatMiniUI::Instance().SetVisible(false);
    Settle();
    // The line at 100 is the newer one and takes the first place. The longer line at 90 takes the
    // second, whose label is the one allowed to be cut off below.
    Sync(
        {Talk(eCCT_CrossServer, "w1", 100, Player(50, "Ivy"), "Trading a sunpetal seed for two river pearls"),
         Talk(eCCT_ThisServer, "s1", 90, Player(51, "Oakley"),
              "Hello everyone on the server, the fair opens in the village square at noon today")});
    Show<ChatMiniUI>();
    // The strip holds two lines of each; a longer one ends in an ellipsis.
    AllowBlemish("ChatMiniUI/Container/Container/ChatWidget2/ChatLabel");
    EXPECT_TRUE(Shows("Ivy: Trading a sunpetal seed for two river pearls"));
    ShotAtEveryShape("chat_mini");
}

}  // namespace
}  // namespace wm
