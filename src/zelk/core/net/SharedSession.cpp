#include "zelk/core/net/SharedSession.h"

#include <algorithm>
#include <utility>

namespace zelk {

using namespace std::chrono_literals;

constexpr auto RELOGIN_INTERVAL = 5s;

std::string SharedSession::Token() const {
    const std::lock_guard lock(mutex);
    return zelkToken;
}

bool SharedSession::HasToken() const {
    const std::lock_guard lock(mutex);
    return !zelkToken.empty();
}

void SharedSession::SetToken(std::string token) {
    const std::lock_guard lock(mutex);
    zelkToken = std::move(token);
}

void SharedSession::RequestRelogin(std::chrono::microseconds uptime) {
    const std::lock_guard lock(mutex);
    if (loginTimestamp && uptime - *loginTimestamp <= RELOGIN_INTERVAL) return;
    loginTimestamp = uptime;
    shouldRelogin = true;
}

bool SharedSession::ShouldRelogin() const {
    const std::lock_guard lock(mutex);
    return shouldRelogin;
}

void SharedSession::ClearRelogin() {
    const std::lock_guard lock(mutex);
    shouldRelogin = false;
}

void SharedSession::PostError(ApiError error) {
    const std::lock_guard lock(mutex);
    errors.push_back(std::move(error));
}

std::vector<ApiError> SharedSession::TakeErrors() {
    const std::lock_guard lock(mutex);
    return std::exchange(errors, {});
}

void SharedSession::SetDeadline(std::chrono::steady_clock::time_point value) {
    const std::lock_guard lock(mutex);
    deadline = value;
}

std::chrono::milliseconds SharedSession::Limit(std::chrono::milliseconds timeout) const {
    const std::lock_guard lock(mutex);
    if (!deadline) return timeout;
    const auto left = std::chrono::floor<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
    return std::max(1ms, std::min(left, timeout));
}

} // namespace zelk
