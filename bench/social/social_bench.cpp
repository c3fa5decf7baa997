#include <benchmark/benchmark.h>

#include <string>
#include "bench/support/opening.h"
#include "bench/support/village.h"

#include "bench/support/usage.h"
#include "protocol/activity/chat.pb.h"
#include "protocol/activity/friend.pb.h"
#include "social/chat/chat_ui.h"
#include "social/friends/friend_ui.h"
#include "support/game/window_bench.h"

namespace wm {
namespace {

using Game = test::WindowBench;

constexpr std::uint32_t kWorld = 6;

MSG::MsgTalkMsgSync WorldLines(int first, int count) {
    MSG::MsgTalkMsgSync sync;
    for (int index = first; index < first + count; ++index) {
        auto talk = MakeRef<MSG::MsgTalkContent>();
        talk->chatId = "w" + std::to_string(index);
        talk->type = kWorld;
        talk->chatTalkType = 1;
        talk->time = 1700000000 + index;
        talk->srcPlayerInfo = MakeRef<MSG::MsgTalkPlayerInfo>();
        talk->srcPlayerInfo->playerId = 1000 + index % 7;
        talk->srcPlayerInfo->playerName = "Trainer " + std::to_string(index % 7);
        talk->talkContent = "Line " + std::to_string(index) + " about the berries by the mill and the ferry.";
        sync.msgContents.push_back(talk);
    }
    return sync;
}

// From the request to the end of that frame; the store keeps its newest lines of the thousand sent.
void OpenChatChannel(benchmark::State& state) {
    Game game;
    game.Receive(MSG_TALK_MSG_SYNC, WorldLines(0, static_cast<int>(state.range())));
    ChatUI& chat = ChatUI::Instance();
    bench::StandInTheVillage(game);
    bench::TimeOpenings(
        state, game,
        {[&] { chat.Show(eChatUITabType::eCUITT_CrossServer); }, [&] { chat.SetVisible(false); }, "ChatUI"});
}
BENCHMARK(OpenChatChannel)->Arg(10)->Arg(1000)->Iterations(30)->Unit(benchmark::kMillisecond);

// One line more on the open world page, to the end of its frame.
void ChatNewLine(benchmark::State& state) {
    Game game;
    game.Receive(MSG_TALK_MSG_SYNC, WorldLines(0, 1000));
    ChatUI::Instance().Show(eChatUITabType::eCUITT_CrossServer);
    game.Settle();
    int next = 1000;
    for (auto _ : state) {
        game.Receive(MSG_TALK_MSG_SYNC, WorldLines(next++, 1));
        game.Step();
    }
    ChatUI::Instance().SetVisible(false);
    game.Settle();
}
BENCHMARK(ChatNewLine)->Iterations(200)->Unit(benchmark::kMillisecond);

// Ten thousand lines, one at a time, on the open page: the history is capped, so the heap stays.
void TenThousandChatLines(benchmark::State& state) {
    Game game;
    ChatUI::Instance().Show(eChatUITabType::eCUITT_CrossServer);
    game.Receive(MSG_TALK_MSG_SYNC, WorldLines(0, 1000));
    game.Settle();
    const double heap = bench::HeapKilobytes();
    int next = 1000;
    for (auto _ : state) {
        for (int line = 0; line < 10000; ++line) {
            game.Receive(MSG_TALK_MSG_SYNC, WorldLines(next++, 1));
            if (line % 100 == 0) {
                game.Step();
            }
        }
        game.Settle();
    }
    state.counters["heap growth kB"] = bench::HeapKilobytes() - heap;
    ChatUI::Instance().SetVisible(false);
    game.Settle();
}
BENCHMARK(TenThousandChatLines)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game loads the currency bar, the HUD, whose icon opens the list, and the list on its way into the
// world; the friends come after.
void OpenFriendList(benchmark::State& state) {
    Game game;
    bench::StandInTheVillage(game);
    FriendUI& friends = FriendUI::Instance();
    MSG::MsgFriendInfoSync sync;
    for (std::uint64_t id = 1; id <= static_cast<std::uint64_t>(state.range()); ++id) {
        auto info = MakeRef<MSG::MsgFriendInfo>();
        info->friendId = 5000 + id;
        info->name = "Friend " + std::to_string(id);
        info->lv = 10;
        info->headImage = 1;
        info->isOnline = id % 3 == 0;
        info->offlineTime = 1;
        sync.friendInfos.push_back(info);
    }
    game.Receive(MSG_FRIEND_INFO_SYNC, sync);
    bench::TimeOpenings(state, game,
                        {[&] { friends.ShowUIByTabType(eFriendTabType::eFTT_Main); },
                         [&] { friends.SetVisible(false); }, "FriendUI"});
}
BENCHMARK(OpenFriendList)->Arg(10)->Arg(500)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm
