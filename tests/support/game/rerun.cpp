/*
 * Starts the running test again in a process of its own and reports how that ended. `With` builds
 * a command line around `env` and this very executable, and `RunToEnd` spawns it, waits, and
 * leaves its output in a file for the report. The test body runs in both processes, so it has to
 * ask `Variable` which one it is in before it calls `With`, or each process would start another.
 */
#include "support/game/rerun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "support/temp_folder.h"

namespace wm::test {
namespace {

int RunToEnd(List<std::string> command, const std::string& outputFile) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        // These pointers go into `command`, which must stay unchanged until the spawn.
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT,
                                     S_IRUSR | S_IWUSR);
    // Comes after the opening of the file, so that errors land in it too, in order with the
    // output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The spawn returns its error rather than setting `errno`.
    if (error != 0 || waitpid(child, &status, 0) != child) {
        throw Error("Cannot run " + Join(command, " "));
    }
    return status;
}

}  // namespace

Rerun Rerun::With(const std::map<std::string, std::string>& variables) {
    // A process that is killed cannot remove its temporary files, so they go below ours.
    const TempFolder folder;
    // There is a current test only while one runs, so `With` must be called from within it.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    List<std::string> command = {"env", "TMPDIR=" + folder / ""};
    for (const auto& [name, value] : variables) {
        command.push_back(name + "=" + value);
    }
    // Resolved here, because in the child this link would name `env` itself.
    command.push_back(std::filesystem::read_symlink("/proc/self/exe").string());
    command.push_back(Format("--gtest_filter={0}.{1}", test.test_suite_name(), test.name()));

    const int status = RunToEnd(command, folder / "output");
    // `env` turns into the test program, so the status is the test's own. A crash by another
    // signal, such as SIGABRT, is neither passed nor killed.
    return {.hasPassed = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS,
            .wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
            .report = Join(command, " ") + "\n" + folder.Read("output")};
}

std::optional<std::string> Rerun::Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace wm::test
