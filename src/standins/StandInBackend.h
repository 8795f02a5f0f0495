/// The hosted backend's stand-in, served from the profile's folder backend/.
#pragma once

#include "platform/Files.h"
#include "platform/HostedBackend.h"
#include "standins/JsonLines.h"

#include <map>
#include <memory>

namespace standins {

/// Fetches backend/remote_config.json, an object of key to text.
class StandInRemoteConfig final : public platform::RemoteConfig {
public:
    explicit StandInRemoteConfig(platform::Files& files);

    /// It keeps no cache.
    void Fetch(std::chrono::seconds cacheExpiry, platform::Completion<> onComplete) override;
    const platform::FetchInfo& Info() const override { return info; }
    void Activate() override;
    std::string GetString(const std::string& key) const override;

private:
    platform::Outcome AskServer();

    platform::Files& files;
    platform::FetchInfo info;
    std::map<std::string, std::string> fetched, active;
};

/// Takes any token for an account. The same provider and token give the same user on every profile.
class StandInAuthentication final : public platform::Authentication {
public:
    std::optional<platform::BackendUser> CurrentUser() const override;
    void SignIn(const platform::Credential& credential,
                platform::Completion<platform::BackendUser> onComplete) override;
    void SignOut() override;
};

/// Every address leads to one bucket: a folder.
class StandInStorage final : public platform::CloudStorage, private platform::StorageBucket {
public:
    /// Gives the files of a folder, which is absolute or relative to the profile.
    using FolderOpener = std::function<std::unique_ptr<platform::Files>(const std::string& folder)>;

    explicit StandInStorage(FolderOpener opener) : openFolder(std::move(opener)) {}

    platform::StorageBucket& Bucket(const std::string&) override { return *this; }

private:
    void GetMetadata(const std::string& path, platform::Completion<> onComplete) override;
    void Download(const std::string& path, platform::Completion<std::string> onComplete) override;
    void Upload(const std::string& path, std::string bytes, platform::Completion<> onComplete) override;

    std::unique_ptr<platform::Files> Folder() const;

    FolderOpener openFolder;
};

class StandInBackend final : public platform::HostedBackend {
public:
    StandInBackend(platform::Files& files, StandInStorage::FolderOpener opener)
        : config(files), storage(std::move(opener)) {}

    void CheckDependencies(std::function<void(platform::DependencyStatus)> onAnswer) override;

    platform::RemoteConfig& Config() override { return config; }
    platform::Authentication& Auth() override { return auth; }
    platform::CloudStorage& Storage() override { return storage; }

    // These go to backend/analytics.jsonl, which keeps the newest.
    void LogEvent(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    StandInRemoteConfig config;
    StandInAuthentication auth;
    StandInStorage storage;
    JsonLines analytics{"backend/analytics.jsonl"};
};

} // namespace standins
