/// Control over the log, which goes to standard error.
#pragma once

#include "platform/Log.h"

#include <string>
#include <vector>

namespace desktop {

/// Messages below this level are not printed. Captures still receive them.
void SetLogLevel(platform::LogLevel level);

/// Keeps every message that any thread logs while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    std::vector<std::string> Errors() const;
    /// Whether any line has `text` in it.
    bool Contains(std::string_view text) const;

private:
    friend void platform::WriteLog(platform::LogLevel, std::string_view);

    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

} // namespace desktop
