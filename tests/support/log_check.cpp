/*
 * Collects what the engine logs and fails a test that ends with an error it neither expected nor
 * allowed. `InstallLogCheck` connects both halves: `Record`, which the log calls for a line, and
 * `LogCheck`, which gtest calls after a test. They share one store behind a mutex, and it is
 * emptied after each test.
 */
#include "support/log_check.h"

#include <gtest/gtest.h>

#include <mutex>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace wm::test {
namespace {

struct Logged {
    std::mutex mutex;
    std::string text;
    List<std::string> errors;
    List<std::string> allowed;
};

// The store is never deleted, so lines logged while static objects are destroyed at exit still
// find it alive.
Logged& TheLog() {
    static Logged& logged = *new Logged;
    return logged;
}

void Record(LogLevel level, std::string_view line) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().text.append(line).append("\n");
    if (level == LogLevel::Error) {
        TheLog().errors.emplace_back(line);
    }
}

class LogCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        Logged& logged = TheLog();
        const std::lock_guard lock(logged.mutex);
        for (const std::string& error : logged.errors) {
            // Allowances are applied only here, so a test may call `AllowErrors` before or after
            // the error is logged.
            if (!logged.allowed.Any([&](const std::string& part) { return Contains(error, part); })) {
                ADD_FAILURE() << "Unexpected error in the log: " << error;
            }
        }
        logged.text.clear();
        logged.errors.clear();
        logged.allowed.clear();
    }
};

}  // namespace

int ExpectError(std::string_view part) {
    const std::lock_guard lock(TheLog().mutex);
    // Removing the matches is what marks them as expected.
    const int count =
        TheLog().errors.RemoveAll([&](const std::string& error) { return Contains(error, part); });
    EXPECT_GT(count, 0) << "No error in the log contains: " << part;
    return count;
}

void AllowErrors(std::string_view part) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().allowed.emplace_back(part);
}

std::string LoggedText() {
    const std::lock_guard lock(TheLog().mutex);
    return TheLog().text;
}

List<std::string> LoggedErrors() {
    const std::lock_guard lock(TheLog().mutex);
    return TheLog().errors;
}

void InstallLogCheck() {
    Log::SetListener(Record);
    testing::UnitTest::GetInstance()->listeners().Append(new LogCheck);
}

}  // namespace wm::test
