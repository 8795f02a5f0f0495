/*
 * Prints messages through one shared logger and hands them to the living captures, all under one
 * mutex. The logger filters by level, but the captures do not. A capture registers its own address
 * when made and removes it when destroyed, and its readers work under the same lock.
 */
#include "desktop/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <mutex>

namespace desktop {
namespace {

struct SharedLog {
    SharedLog() { logger.set_pattern("%T.%e %^%l%$ %v"); }

    std::mutex mutex; ///< Also guards the captures' lines.
    // This sink does no locking of its own, so log to it only with `mutex` held.
    spdlog::logger logger{"eonfront", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<LogCapture*> captures;
};

SharedLog& Shared() {
    // Never destroyed, so that the destructors of other statics may log.
    static auto* log = new SharedLog;
    return *log;
}

spdlog::level::level_enum ToSpdlog(platform::LogLevel level) {
    if (level == platform::LogLevel::Info) return spdlog::level::info;
    return level == platform::LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

} // namespace

void SetLogLevel(platform::LogLevel level) {
    Shared().logger.set_level(ToSpdlog(level));
}

LogCapture::LogCapture() {
    std::scoped_lock lock(Shared().mutex);
    Shared().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::scoped_lock lock(Shared().mutex);
    std::erase(Shared().captures, this);
}

std::vector<std::string> LogCapture::Lines() const {
    // Returns a copy, since another thread may append as soon as the lock is gone.
    std::scoped_lock lock(Shared().mutex);
    return lines;
}

std::vector<std::string> LogCapture::Errors() const {
    std::scoped_lock lock(Shared().mutex);
    return errors;
}

bool LogCapture::Contains(std::string_view text) const {
    std::scoped_lock lock(Shared().mutex);
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace desktop

void platform::WriteLog(LogLevel level, std::string_view message) {
    auto& log = desktop::Shared();
    std::scoped_lock lock(log.mutex);
    // Passed as a view with its length, the message needs no terminating null, and braces in it
    // are not taken for format fields.
    log.logger.log(desktop::ToSpdlog(level), spdlog::string_view_t(message.data(), message.size()));
    for (desktop::LogCapture* capture : log.captures) {
        capture->lines.emplace_back(message);
        if (level == LogLevel::Error) capture->errors.emplace_back(message);
    }
}
