// Broadcasts: `broadcast TEXT` sends a one-time one to every role in the world, `standing ID TEXT` one that
// repeats until `unbroadcast ID`. A wanderer's news goes out now and then, and a role entering the world gets
// the recent history.
#include <string>

#include "protocol/activity/broadcast.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "sandbox/features/wanderers.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/handlers.h"

namespace wm::sandbox {
namespace {

constexpr int kHistory = 20;
constexpr double kNewsEvery = 150;

constexpr const char* kNews[] = {
    "{0} caught a shining river darter by the ferry!",
    "{0} has won three battles in a row at the arena.",
    "{0} found a rare egg in the tall grass.",
};

// One instance serves the whole server. The history holds one-time broadcasts, oldest first;
// lastId numbers the broadcasts that come without an ID of their own.
struct BroadcastServer {
    List<Ref<MSG::MsgBrocastInfo>> history;
    std::uint64_t lastId = 0;
    int nextNews = 0;
    bool newsRunning = false;
};

BroadcastServer& StateOf(GameServer& server) {
    return server.State<BroadcastServer>();
}

// Joins the words from the given index to the last one with single spaces, so that a text needs no
// quotes in the command.
std::string Rest(const GmArguments& arguments, int from) {
    std::string text = arguments.Word(from);
    for (int index = from + 1; arguments.Has(index); ++index) {
        text += " " + arguments.Word(index);
    }
    return text;
}

// An empty ID asks for a generated one, "n1" for the first. The text and the flag go to every
// online session in one sync.
void Announce(GameServer& server, std::string id, std::string text, bool standing) {
    BroadcastServer& state = StateOf(server);
    auto info = MakeRef<MSG::MsgBrocastInfo>();
    info->brocastId = id.empty() ? "n" + std::to_string(++state.lastId) : std::move(id);
    info->brocastInfo = std::move(text);
    info->timeStamp = server.Now();
    info->isReapeat = standing;
    if (!standing) {
        state.history.push_back(info);
        // Drops from the front, so a 21st entry pushes out the oldest.
        while (state.history.Count() > kHistory) {
            state.history.RemoveAt(0);
        }
    }
    MSG::MsgBrocastSync sync;
    sync.brocastInfoList = {info};
    for (const Ref<Session>& online : OnlineSessions(server)) {
        online->Send(MSG_BROCAST_SYNC, sync);
    }
}

// One counter walks both lists, each wrapping at its own length: index 4 picks the second of the
// three lines, and with five wanderers the last of them. There must be at least one wanderer, as
// their count is the divisor.
void News(GameServer& server) {
    const List<Ref<MSG::ProxyPlayerObject>> wanderers = AllWandererObjects(server);
    const int index = StateOf(server).nextNews++;
    const std::string name = wanderers[index % wanderers.Count()]->name;
    Announce(server, {}, Format(kNews[index % std::size(kNews)], name), false);
}

// Each timer fires once and sets the next, so the first news comes a full interval after the
// start.
void KeepNews(GameServer& server) {
    server.After(kNewsEvery, [&server] {
        News(server);
        KeepNews(server);
    });
}

void SendHistory(Session& session) {
    BroadcastServer& state = StateOf(session.Server());
    MSG::MsgBrocastCachedSync cached;
    cached.brocastInfoList = state.history;
    session.Send(MSG_BROCAST_CACHED_SYNC, cached);
    // The first role to enter starts the news. The flag belongs to the server, so later entries do
    // not add a second chain of timers.
    if (!state.newsRunning) {
        state.newsRunning = true;
        KeepNews(session.Server());
    }
}

void OneTime(Session& session, const GmArguments& arguments) {
    Announce(session.Server(), {}, Rest(arguments, 0), false);
}

void Standing(Session& session, const GmArguments& arguments) {
    Announce(session.Server(), arguments.Word(0), Rest(arguments, 1), true);
}

// No list of standing broadcasts is kept here, so the ID is passed on to the online sessions
// unchecked.
void Withdraw(Session& session, const GmArguments& arguments) {
    MSG::MsgBrocastDeleteSync removed;
    removed.brocastId = arguments.Word(0);
    for (const Ref<Session>& online : OnlineSessions(session.Server())) {
        online->Send(MSG_BROCAST_DELETE_SYNC, removed);
    }
}

WM_SANDBOX_HOOK(EnterWorld, SendHistory);
WM_SANDBOX_GM(broadcast, OneTime);
WM_SANDBOX_GM(standing, Standing);
WM_SANDBOX_GM(unbroadcast, Withdraw);

}  // namespace
}  // namespace wm::sandbox
