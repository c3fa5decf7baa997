/*
 * Keeps a table of text commands by name and runs the one that a client's line calls for. Features
 * fill the table through RegisterGmCommand; a request then passes from OnGmCommand to
 * RunGmCommand, which reports failures to the log and to the sender.
 */
#include "sandbox/server/gm_commands.h"

#include "engine/base/log.h"
#include "protocol/activity/broadcast.pb.h"
#include "protocol/system/debug.pb.h"
#include "sandbox/server/handlers.h"

namespace wm::sandbox {
namespace {

// Created on first use, because other files register while their statics are initialised, in no
// fixed order between files.
OrderedMap<std::string, GmCommand>& Commands() {
    static OrderedMap<std::string, GmCommand> commands;
    return commands;
}

// The console shows no answer, so the game master alone hears why a line did nothing, as a broadcast.
void Answer(Session& session, std::string text) {
    static std::uint64_t lastId = 0;
    auto info = MakeRef<MSG::MsgBrocastInfo>();
    info->brocastId = "gm" + std::to_string(++lastId);
    info->brocastInfo = std::move(text);
    info->timeStamp = session.Server().Now();
    MSG::MsgBrocastSync sync;
    sync.brocastInfoList = {info};
    session.Send(MSG_BROCAST_SYNC, sync);
}

void OnGmCommand(Session& session, const MSG::GMCommandMsg& request) {
    RunGmCommand(session, request.gmcommand);
}

WM_SANDBOX_HANDLER(MSG_GM_COMMAND, OnGmCommand);

}  // namespace

void RunGmCommand(Session& session, std::string_view line) {
    List<std::string> words = SplitNonEmpty(line);
    // "SetLv 20" looks up "setlv" and leaves "20" as argument 0. A blank line counts as unknown.
    const GmCommand command = words.empty() ? nullptr : Commands().Get(ToLower(words.RemoveAt(0)));
    if (!command) {
        Log::Warning("The sandbox does not know the GM command \"{0}\"", line);
        Answer(session, Format("No such GM command: {0}", line));
        return;
    }
    try {
        command(session, GmArguments(std::move(words)));
    } catch (const Error& error) {
        Log::Warning("The sandbox refuses the GM command \"{0}\": {1}", line, error.what());
        Answer(session, Format("The GM command {0} did nothing: {1}", line, error.what()));
    }
}

// Names are stored as given but looked up in lower case. The result exists only to initialise the
// macro's static.
bool RegisterGmCommand(std::string_view name, GmCommand command) {
    if (!Commands().TryAdd(std::string(name), command)) {
        throw Error(Format("The sandbox has two GM commands called {0}", name));
    }
    return true;
}

}  // namespace wm::sandbox
