#pragma once

#include <string_view>

#include "engine/base/log.h"

/// The game's names for the engine's log. Callable from any thread.
namespace wm::DebugLog {

inline void Log(const FormatArg& message) {
    wm::Log::Info(message.ToString());
}

inline void LogError(const FormatArg& message) {
    wm::Log::Error(message.ToString());
}

template <class... Args>
void LogFormat(std::string_view pattern, const Args&... args) {
    wm::Log::Info(Format(pattern, args...));
}

template <class... Args>
void LogErrorFormat(std::string_view pattern, const Args&... args) {
    wm::Log::Error(Format(pattern, args...));
}

}  // namespace wm::DebugLog
