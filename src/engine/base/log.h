#pragma once

#include <functional>
#include <string_view>

#include "engine/base/format.h"

namespace wm {

enum class LogLevel : int { Debug, Info, Warning, Error };

/// The log. Callable from any thread. With arguments the text is a `Format` pattern; alone it is literal.
namespace Log {

void Write(LogLevel level, std::string_view line);

/// Lines below this level are not printed; the listener still gets them.
void SetPrintedLevel(LogLevel level);

/// Replaces the one listener, which is called under the log's lock and must not log.
void SetListener(std::function<void(LogLevel, std::string_view)> listener);

template <class... Args>
void Write(LogLevel level, std::string_view pattern, const FormatArg& first, const Args&... rest) {
    Write(level, Format(pattern, first, rest...));
}

template <class... Args>
void Debug(std::string_view text, const Args&... args) {
    Write(LogLevel::Debug, text, args...);
}

template <class... Args>
void Info(std::string_view text, const Args&... args) {
    Write(LogLevel::Info, text, args...);
}

template <class... Args>
void Warning(std::string_view text, const Args&... args) {
    Write(LogLevel::Warning, text, args...);
}

template <class... Args>
void Error(std::string_view text, const Args&... args) {
    Write(LogLevel::Error, text, args...);
}

}  // namespace Log

}  // namespace wm
