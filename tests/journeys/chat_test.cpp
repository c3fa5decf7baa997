/*
 * Walks one player through the chat channels in a single session: world, the mini window, whispers
 * to a friend, then the guild. The steps share state, so their order matters: the world lines use
 * up the free sends until one costs diamonds, and the whispers need the friend added at the start.
 * Checks read both ChatMgr's stored lines and the text on screen.
 */
#include "engine/base/format.h"
#include "protocol/activity/chat.pb.h"
#include "social/chat/chat_mgr.h"
#include "social/chat/chat_rows.h"
#include "social/chat/private_chat_container.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr char kWorldPage[] = "ChatUI/Container/ContentContainer/WorldContainer";
// Names the friend's row in the list and keys the whispers in ChatMgr, so it must be the id of the
// friend that the befriend command adds.
constexpr std::uint64_t kJuniper = 900000001;

int WorldLines() {
    return ChatMgr::Instance().GetTalkContent(eCCT_CrossServer).Count();
}

TEST_F(Journey, Chat) {
    EnterWorld();
    ReachLevel(8);
    // Level 8 opens the friends, which announce themselves first.
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    Gm("setcurrency 2 50");
    Gm("befriend Juniper");
    ShootEveryAction();
    WaitFor("ChatMiniUI/OpenChatButton");
    Tap("ChatMiniUI/OpenChatButton");
    WaitFor("ChatUI");
    Settle();
    Shot("chat_open");

    const std::string input = Format("{0}/SendContainer/TalkInput", kWorldPage);
    const std::string send = Format("{0}/SendContainer/SendButton", kWorldPage);
    // Counts the lines before sending and waits for the count to grow, so a send passes only when
    // its line has come back into ChatMgr's world list. It does not wait out the channel's rest;
    // callers run the clock between sends.
    const auto SendOnWorld = [&](std::string_view text) {
        const int before = WorldLines();
        Type(input, text);
        Tap(send);
        WaitUntil("the echo", [before] { return WorldLines() > before; });
        Settle();
    };
    SendOnWorld("Hello, Willowbrook!");
    EXPECT_TRUE(Shows("Hello, Willowbrook!"));
    // The own bubble stands on the right, and the world channel rests before the next send.
    const std::uint32_t sentAt = ChatMgr::Instance().GetTalkContent(eCCT_CrossServer).back()->time;
    // Rows are named after a line's time, so the time of the newest stored line leads to its
    // bubble.
    const std::string ownRow = Format("{0}/ScrollView/Table/{1}", kWorldPage, ChatRowName(sentAt));
    EXPECT_GT(Find(ownRow + "/HeadButton")->LocalPosition().x,
              Find(ownRow + "/ContentContainer/BgBgSprite")->LocalPosition().x);
    EXPECT_TRUE(IsShown(Format("{0}/SendContainer/LimitButton", kWorldPage)));
    Shot("chat_world_wait");
    RunFor(10);
    SendOnWorld("[FF0000]Is this red?");
    // The bracketed code has to appear as typed rather than colour the words.
    EXPECT_TRUE(Shows("[FF0000]Is this red?"));
    RunFor(10);
    // Signs that markup and formats use are a player's own words here.
    SendOnWorld("Third & last free one: <{ok}>");
    EXPECT_TRUE(Shows("Third & last free one: <{ok}>"));
    // From now on a send costs diamonds.
    WaitFor(Format("{0}/LimitContainer/DiamondContainer", kWorldPage));
    RunFor(10);
    SendOnWorld("This one was paid for.");
    Shot("chat_world_paid");

    Tap("ChatUI/Container/CloseButton");
    WaitUntilGone("ChatUI");
    WaitFor("ChatMiniUI/OpenChatButton");
    // ChatUI has closed by now, so the line must be shown outside it.
    EXPECT_TRUE(Shows("This one was paid for."));
    Shot("chat_mini");

    Tap("ChatMiniUI/OpenChatButton");
    WaitFor("ChatUI");
    Settle();
    Tap("ChatUI/TabButton4");
    Settle();
    Tap("ChatUI/TabWidget2");
    Settle();
    Tap(Format("ChatUI/FriendContainer/ScrollView/Table/{0}/WidgetButton", PrivateChatRowName(kJuniper)));
    Settle();
    Shot("chat_whisper_partner");
    Type("ChatUI/PrivateContainer/SendContainer/TalkInput", "Are you by the fountain?");
    Tap("ChatUI/PrivateContainer/SendContainer/SendButton");
    WaitForText("Are you by the fountain?");
    WaitForText("Hello! I'm just off to the river.");
    Shot("chat_whisper_reply");
    // The field keeps all that the sending rule may take; the rule alone refuses a text too long.
    const std::string longWhisper(260, 'w');
    RunFor(3);
    Type("ChatUI/PrivateContainer/SendContainer/TalkInput", longWhisper);
    Tap("ChatUI/PrivateContainer/SendContainer/SendButton");
    // Compares the whole text: had the field cut the 260 letters to, say, 200, the stored line
    // would differ and the wait would run out.
    WaitUntil("the long whisper", [&] {
        const ChatMgr::TalkList& lines = ChatMgr::Instance().GetWisperTalkContent(kJuniper);
        return !lines.empty() && lines.back()->talkContent == longWhisper;
    });
    RunFor(3);
    // With 260 letters accepted and 600 refused, the limit lies somewhere between, and the field
    // must let through more than the limit for the hint to appear.
    Type("ChatUI/PrivateContainer/SendContainer/TalkInput", std::string(600, 'w'));
    Tap("ChatUI/PrivateContainer/SendContainer/SendButton");
    WaitForText("too long");

    // An emoji is refused by the same check and hint in every channel.
    RunFor(3);
    // The escape is a single code point that takes four bytes in UTF-8.
    Type("ChatUI/PrivateContainer/SendContainer/TalkInput", "See you \U0001F44B");
    Tap("ChatUI/PrivateContainer/SendContainer/SendButton");
    WaitForText("not allowed");

    Tap("ChatUI/TabButton3");
    Settle();
    // The player has joined no guild in this session, so the send must end in the refusal.
    Type("ChatUI/ConsortiaContainer/SendContainer/TalkInput", "Anyone here?");
    Tap("ChatUI/ConsortiaContainer/SendContainer/SendButton");
    WaitForText("Only guild members can talk here.");
    Shot("chat_guild");
}

}  // namespace
}  // namespace wm
