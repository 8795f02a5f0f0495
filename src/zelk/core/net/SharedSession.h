/// All that the main thread and the sender threads both know of the session. Safe on any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zelk {

struct ApiError {
    std::string url;
    std::int64_t code;
    std::string message;
};

class SharedSession {
public:
    std::string Token() const;
    bool HasToken() const;
    void SetToken(std::string token);

    /// Raises the relogin flag, unless that was already asked for within the last five seconds of `uptime`.
    void RequestRelogin(std::chrono::microseconds uptime);
    bool ShouldRelogin() const;
    void ClearRelogin();

    /// Leaves a sender's error for the main thread to announce.
    void PostError(ApiError error);
    std::vector<ApiError> TakeErrors();

    /// No request may last beyond this moment: the app is quitting.
    void SetDeadline(std::chrono::steady_clock::time_point value);
    /// `timeout`, shortened to end by the deadline. It is never 0, which would mean no limit.
    std::chrono::milliseconds Limit(std::chrono::milliseconds timeout) const;

private:
    mutable std::mutex mutex;
    std::string zelkToken;
    bool shouldRelogin = false;
    std::optional<std::chrono::microseconds> loginTimestamp; ///< When a relogin was last asked for.
    std::vector<ApiError> errors;
    std::optional<std::chrono::steady_clock::time_point> deadline;
};

} // namespace zelk
