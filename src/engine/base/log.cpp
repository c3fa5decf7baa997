/*
 * Prints each line to stderr and hands it to one optional listener, both held in a single State
 * made at first use. One mutex covers both steps, so the console and the listener get the lines in
 * the same order.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <mutex>

namespace wm::Log {
namespace {

struct State {
    State() { logger.set_pattern("%T.%e %^%-7l%$ %v"); }

    std::mutex mutex;
    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(LogLevel, std::string_view)> listener;
};

// Never destroyed: other objects may still log while the process ends.
State& TheState() {
    static State& state = *new State;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    // Indexed by the enum's value, so the order must match LogLevel: Warning is 2 and gives warn.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                 spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

void Write(LogLevel level, std::string_view line) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    state.logger.log(ToSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
    if (state.listener) {
        state.listener(level, line);
    }
}

void SetPrintedLevel(LogLevel level) {
    TheState().logger.set_level(ToSpdlog(level));
}

void SetListener(std::function<void(LogLevel, std::string_view)> listener) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    // The former listener is destroyed here, still under the lock, so its destructor must not log
    // either.
    state.listener = std::move(listener);
}

}  // namespace wm::Log
