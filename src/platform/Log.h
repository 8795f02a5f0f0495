/// The log. Safe on any thread.
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace platform {

// Formats a message with fmt and hands the finished text to WriteLog under the level that the
// called function stands for.
enum class LogLevel { Info, Warning, Error };

/// Defined by the platform's implementation.
void WriteLog(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    // The format string is checked against the argument types at compile time, so run-time text
    // goes in as an argument: LogInfo("{}", text).
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace platform
