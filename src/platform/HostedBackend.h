/// The hosted mobile backend. Main thread only: an implementation that works on other threads hands its answers over
/// to the main one, and never answers from inside the call that asked.
#pragma once

#include "platform/Outcome.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };

/// How the last fetch of the remote configuration went.
struct FetchInfo {
    enum class Status { Success, Failure, Pending };
    enum class FailureReason { Invalid, Throttled, Error };

    Status status = Status::Pending;
    FailureReason failureReason = FailureReason::Invalid;
    std::chrono::local_time<std::chrono::microseconds> fetchTime{};
    std::chrono::local_time<std::chrono::microseconds> throttledEndTime{};
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// Asks the server unless the last fetch is younger than `cacheExpiry`.
    virtual void Fetch(std::chrono::seconds cacheExpiry, Completion<> onComplete) = 0;
    virtual const FetchInfo& Info() const = 0;
    /// Makes the fetched values the active ones, which outlast the run.
    virtual void Activate() = 0;
    /// Among the active values; "" when there is none.
    virtual std::string GetString(const std::string& key) const = 0;
};

/// What an account provider vouches for.
struct Credential {
    std::string providerId;
    std::string idToken = {};
    std::string accessToken = {};
    std::string rawNonce = {};
};

struct BackendUser {
    std::string userId;
};

class Authentication {
public:
    virtual ~Authentication() = default;

    /// A sign-in outlasts the run.
    virtual std::optional<BackendUser> CurrentUser() const = 0;
    virtual void SignIn(const Credential& credential, Completion<BackendUser> onComplete) = 0;
    virtual void SignOut() = 0;
};

/// The files of one bucket.
class StorageBucket {
public:
    static constexpr int OBJECT_NOT_FOUND = -13010;

    virtual ~StorageBucket() = default;

    /// Succeeds when the file exists.
    virtual void GetMetadata(const std::string& path, Completion<> onComplete) = 0;
    virtual void Download(const std::string& path, Completion<std::string> onComplete) = 0;
    /// The file is replaced whole or not at all.
    virtual void Upload(const std::string& path, std::string bytes, Completion<> onComplete) = 0;
};

class CloudStorage {
public:
    virtual ~CloudStorage() = default;

    /// It lives as long as the storage.
    virtual StorageBucket& Bucket(const std::string& address) = 0;
};

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

class HostedBackend {
public:
    virtual ~HostedBackend() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) = 0;

    // These three serve once the check has answered that the backend is available.
    virtual RemoteConfig& Config() = 0;
    virtual Authentication& Auth() = 0;
    virtual CloudStorage& Storage() = 0;

    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

} // namespace platform
