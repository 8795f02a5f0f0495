/*
 * Starts the hosted backend and serves the remote configuration, with local texts as the fallback.
 * Start prepares the account providers and checks the dependencies; only when these are available
 * does it fetch the configuration and take hold of authentication and storage. When the fetch
 * ends, its values are activated and the signal is raised. Readers may ask at any time, since
 * GetRemoteConfigData falls back to the local document until there is a remote value.
 */
#include "game/backend/FirebaseServiceController.h"

#include "engine/assets/DataFolder.h"
#include "game/core/GameSettings.h"
#include "game/core/RemoteDocument.h"
#include "game/core/ServiceWait.h"

namespace game {

using platform::DependencyStatus;
using platform::FetchInfo;

namespace {

// Indexed by the numeric value of DependencyStatus, so the order has to follow the enum. A value
// past the end makes `at` throw.
constexpr std::array DEPENDENCY_STATUS_NAMES{"Available", "UnavailableDisabled", "UnavailableUpdateRequired",
                                             "UnavailableOther"};

platform::HostedBackend& Backend() {
    return *Platform().backend;
}

} // namespace

void FirebaseServiceController::Describe(Fields& fields) {
    fields.Required(NAMED(onFireBaseRemoteConfigLoad));
}

void FirebaseServiceController::Start() {
    BeginServices();
}

void FirebaseServiceController::BeginServices() {
    PrepareAccountProviders();
    Backend().CheckDependencies(Guard(this, [this](DependencyStatus status) {
        // Kept for GetRemoteConfigData too, which asks the backend for values only when this is
        // Available.
        dependencyStatus = status;
        if (status == DependencyStatus::Available) return InitializeFirebase();
        LogError("Could not resolve all Firebase dependencies: {}", DEPENDENCY_STATUS_NAMES.at(std::size_t(status)));
    }));
}

void FirebaseServiceController::InitializeFirebase() {
    LogInfo("Remote config ready!");
    FetchDataAsync();
    firebaseAuth = &Backend().Auth();
    // May already hold a user before any sign-in of this run. `held` then stays empty, as it
    // describes only sign-ins of this run.
    firebaseUser = firebaseAuth->CurrentUser();
    storage = &Backend().Storage();
    storageReference = &storage->Bucket(Settings<GameSettings>().backend.bucket);
}

void FirebaseServiceController::FetchDataAsync() {
    LogInfo("Fetching data...");
    Backend().Config().Fetch(
        std::chrono::seconds(0),
        WithinTimeout<>(*this, Guard(this, [this](const platform::Outcome& outcome) { FetchComplete(outcome); })));
}

void FirebaseServiceController::FetchComplete(const platform::Outcome& outcome) {
    LogInfo("{}", outcome.Canceled()    ? "Fetch canceled."
                  : outcome.Succeeded() ? "Fetch completed successfully!"
                                        : "Fetch encountered an error.");
    const FetchInfo& info = Backend().Config().Info();
    switch (info.status) {
    case FetchInfo::Status::Success:
        // Has to come before the signal below, so that listeners read the values just fetched.
        Backend().Config().Activate();
        LogInfo("Remote data loaded and ready (last fetch time {}).", FormatDateTime(info.fetchTime));
        break;
    case FetchInfo::Status::Failure:
        if (info.failureReason == FetchInfo::FailureReason::Throttled)
            LogWarning("Fetch throttled until {}", FormatDateTime(info.throttledEndTime));
        else if (info.failureReason == FetchInfo::FailureReason::Error)
            LogWarning("Fetch failed for unknown reason");
        break;
    case FetchInfo::Status::Pending: LogWarning("Latest Fetch call still pending.");
    }
    // Reached from every case of the switch, so that listeners also go on after a failure, with
    // whatever values are active or local.
    onFireBaseRemoteConfigLoad.Emit();
}

std::string FirebaseServiceController::GetRemoteConfigData(const std::string& remoteConfigKey,
                                                           const std::string& localPath) const {
    const bool started = dependencyStatus == DependencyStatus::Available;
    // An unset remote value and one set to "" look the same here, and both lead to the local text.
    const std::string value = started ? Backend().Config().GetString(remoteConfigKey) : "";
    return value.empty() ? LocalDocument(localPath) : value;
}

std::string FirebaseServiceController::GetPlayProgressUnlockConditionData() const {
    return GetRemoteConfigData("play_progress_unlock_condition_data");
}

std::string FirebaseServiceController::GetBattleEnemyWaveData(int timelineId) const {
    // Timeline 3 gives "timeline_3_enemy_wave_data", which is both the remote key and the name of
    // the local text.
    return GetRemoteConfigData(fmt::format("timeline_{}_enemy_wave_data", timelineId));
}

std::string FirebaseServiceController::GetDungeonEnemyWaveData(int dungeonId) const {
    return GetRemoteConfigData(fmt::format("dungeon_{}_enemy_wave_data", dungeonId));
}

} // namespace game
