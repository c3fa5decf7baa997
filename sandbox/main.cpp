/*
 * Runs the sandbox until a signal comes or, when a client command is given, until that client
 * ends, whose exit code is then passed on. The signals are blocked before the sandbox is built,
 * because threads inherit the mask, and are then taken one by one with `sigwait`. The client
 * learns where to connect from a file that is written before it is started.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstring>

#include "engine/base/clock.h"
#include "engine/io/files.h"
#include "engine/platform/folders.h"
#include "sandbox/sandbox.h"
#include "sandbox/server/dice.h"

namespace wm::sandbox {
namespace {

namespace fs = std::filesystem;

// Before any thread starts, so that only `NextSignal` ever sees them.
sigset_t BlockEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGCHLD}) {
        sigaddset(&signals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int NextSignal(const sigset_t& signals) {
    int signal = 0;
    sigwait(&signals, &signal);
    return signal;
}

// The argument array points into `command`, which therefore must not change until the spawn is
// done.
pid_t Spawn(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    // The child would inherit the blocked signals, and the SIGTERM from `WaitFor` would then not
    // end it.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments.front(), nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    // `posix_spawnp` returns the error number itself and need not set `errno`.
    if (error != 0) {
        throw Error(Format("{0}: {1}", command.front(), std::strerror(error)));
    }
    return child;
}

int WaitFor(pid_t client, const sigset_t& signals) {
    int status = 0;
    // A client that ends between this check and the wait is not missed: its SIGCHLD is blocked, so
    // it stays pending. Other signals are passed on as SIGTERM, and the loop goes on until the
    // client has really ended.
    while (waitpid(client, &status, WNOHANG) == 0) {
        if (NextSignal(signals) != SIGCHLD) {
            kill(client, SIGTERM);
        }
    }
    // A client killed by a signal has no exit code and counts as failed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}

// A played game meets other pets each time; tests keep the fixed seed.
void SeedDiceFromClock() {
    SetDiceSeed(static_cast<std::uint32_t>(WallClock::Now().time_since_epoch().count()));
}

int Serve(const fs::path& folder, std::vector<std::string> client) {
    const sigset_t signals = BlockEndSignals();
    SeedDiceFromClock();
    // True just when the folder was made here, so one that already existed keeps its permissions.
    if (fs::create_directories(folder)) {
        fs::permissions(folder, fs::perms::owner_all);
    }
    // Has to outlive the client, so it is a local of the function that waits for it.
    Sandbox sandbox(Folders::Executable().parent_path() / "content", folder);
    const fs::path configFile = folder / "client.json";
    Files::WriteAtomically(configFile, sandbox.Config().ToJson());
    Log::Info("The sandbox is running. Clients join it with --config {0}", configFile.string());
    if (client.empty()) {
        NextSignal(signals);
        return EXIT_SUCCESS;
    }
    client.insert(client.end(), {"--config", configFile.string()});
    return WaitFor(Spawn(std::move(client)), signals);
}

}  // namespace
}  // namespace wm::sandbox

int main(int argc, char** argv) {
    std::string folder;
    std::vector<std::string> client;
    CLI::App commandLine("Stands in for Wildmere's servers, until it is interrupted or its client ends.");
    commandLine.add_option("--folder", folder, "Where accounts, roles and client.json are kept")->required();
    commandLine.add_option("client", client, "After --, a client to start, with its arguments");
    CLI11_PARSE(commandLine, argc, argv);

    // Remains the result when `Serve` throws and `Guard` ends the error.
    int exitCode = EXIT_FAILURE;
    wm::Guard("The sandbox", [&] { exitCode = wm::sandbox::Serve(folder, client); });
    return exitCode;
}
