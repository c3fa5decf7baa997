#pragma once

#include <map>
#include <optional>
#include <string>

namespace wm::test {

/// The game can start only once in a process, so a test that needs more starts runs itself again.
struct Rerun {
    /// Runs the current test in a new process, with these variables added to its environment, and waits.
    static Rerun With(const std::map<std::string, std::string>& variables);

    /// What the process was given.
    static std::optional<std::string> Variable(const char* name);

    bool hasPassed = false;
    bool wasKilled = false;

    /// The command that repeats it, and what it printed.
    std::string report;
};

}  // namespace wm::test
