/*
 * Plays a hosted backend from local files: remote config, sign-in, a storage bucket and an
 * analytics log. Requests wait out the shared latency through AnswerLater, and most read their
 * settings when it ends, so a change during the wait counts. Config values move in two steps, from
 * the served file to `fetched` and, with Activate, to `active`, which GetString reads.
 */
#include "standins/StandInBackend.h"

#include "engine/AppLocal.h"
#include "engine/time/DateTime.h"
#include "platform/Device.h"
#include "standins/Answers.h"

#include <nlohmann/json.hpp>

namespace standins {

using engine::Platform;
using platform::Completion;
using platform::FetchInfo;
using platform::Outcome;

namespace {

constexpr std::string_view SERVED_CONFIG = "backend/remote_config.json";
constexpr std::string_view ACTIVE_CONFIG = "backend/active_config.json";
constexpr std::string_view CURRENT_USER = "backend/current_user";
constexpr std::chrono::minutes THROTTLE_TIME(30);
constexpr std::size_t USER_ID_LENGTH = 28;

using Values = std::map<std::string, std::string>;

/// A missing file has no values. Nothing when it is not an object of texts.
std::optional<Values> ReadValues(const platform::Files& files, std::string_view path) {
    const std::string text = files.Read(path).value_or("{}");
    try {
        return nlohmann::json::parse(text).get<Values>();
    } catch (const nlohmann::json::parse_error& error) {
        const auto end =
            text.begin() + std::ptrdiff_t(std::min<std::size_t>(error.byte ? error.byte - 1 : 0, text.size()));
        platform::LogWarning("{} is damaged and not used: line {} does not read as JSON", path,
                             1 + std::count(text.begin(), end, '\n'));
    } catch (const nlohmann::json::exception&) {
        platform::LogWarning("{} is damaged and not used: it must be an object of keys with texts, such as "
                             "{{\"key\": \"text\"}}",
                             path);
    }
    return std::nullopt;
}

Outcome NotFound() {
    return Outcome::Failure("object not found", platform::StorageBucket::OBJECT_NOT_FOUND);
}

} // namespace

// Starts from the values activated last, so GetString works before any fetch; a damaged file
// counts as empty. `active` copies the member `fetched`, which must therefore stay declared first.
StandInRemoteConfig::StandInRemoteConfig(platform::Files& files)
    : files(files), fetched(ReadValues(files, ACTIVE_CONFIG).value_or(Values())), active(fetched) {}

void StandInRemoteConfig::Fetch(std::chrono::seconds, Completion<> onComplete) {
    info.status = FetchInfo::Status::Pending;
    AnswerLater([this, onComplete = std::move(onComplete)] {
        const Outcome outcome = AskServer();
        // The status is settled before onComplete, which may read Info. A cancelled fetch leaves
        // it at Pending.
        if (!outcome.Canceled())
            info.status = outcome.Succeeded() ? FetchInfo::Status::Success : FetchInfo::Status::Failure;
        onComplete(outcome);
    });
}

Outcome StandInRemoteConfig::AskServer() {
    // Holds for the early returns below; throttling and success put their own reason in its place.
    info.failureReason = FetchInfo::FailureReason::Error;
    if (const Outcome outcome = OutcomeOf(Options().backend.fetch); !outcome.Succeeded()) return outcome;
    if (Options().backend.throttled) {
        info.failureReason = FetchInfo::FailureReason::Throttled;
        // Only reported: the setting alone decides whether the next fetch is refused. Throttled at
        // 12:00, the time given is 12:30.
        info.throttledEndTime = engine::DeviceNow() + THROTTLE_TIME;
        return Outcome::Failure("throttled");
    }
    const std::optional<Values> served = ReadValues(files, SERVED_CONFIG);
    if (!served) return Outcome::Failure("the answer cannot be read");
    // Replaces the whole set, so a key gone from the file is gone here too. Until Activate,
    // GetString still gives the old values.
    fetched = *served;
    info.failureReason = FetchInfo::FailureReason::Invalid;
    info.fetchTime = engine::DeviceNow();
    return {};
}

void StandInRemoteConfig::Activate() {
    // exchange returns the old values, so the file is written only when they differ from the
    // fetched ones.
    if (std::exchange(active, fetched) != fetched) files.Write(ACTIVE_CONFIG, Json(active).dump(2) + '\n');
}

std::string StandInRemoteConfig::GetString(const std::string& key) const {
    return active.contains(key) ? active.at(key) : "";
}

// The file itself is the session: it outlasts a restart, and SignOut ends it by removing the file.
std::optional<platform::BackendUser> StandInAuthentication::CurrentUser() const {
    const std::optional<std::string> userId = Platform().files->Read(CURRENT_USER);
    return userId ? std::optional(platform::BackendUser{*userId}) : std::nullopt;
}

void StandInAuthentication::SignIn(const platform::Credential& credential,
                                   Completion<platform::BackendUser> onComplete) {
    AnswerLater([credential, onComplete = std::move(onComplete)] {
        if (const Outcome outcome = OutcomeOf(Options().backend.signIn); !outcome.Succeeded())
            return onComplete(outcome, {});
        // A token is an account's name, then after a '#' the digest of the nonce that it was issued for.
        const std::string& token = credential.idToken.empty() ? credential.accessToken : credential.idToken;
        const std::string account = token.substr(0, token.find('#'));
        const std::string seal =
            credential.rawNonce.empty() ? "" : '#' + Platform().device->Sha256(credential.rawNonce);
        // For a token "ann#D", D must equal the SHA-256 of rawNonce. A plain "ann" passes only
        // with no nonce, and "ann#D" without a nonce fails, since the seal is then empty.
        if (account.empty() || token != account + seal) return onComplete(Outcome::Failure("invalid credential"), {});

        // The provider is part of the digest, so one account name under two providers gives two
        // users.
        const std::string userId =
            Platform().device->Sha256(credential.providerId + ' ' + account).substr(0, USER_ID_LENGTH);
        // Written before onComplete, so CurrentUser already knows the user there.
        Platform().files->Write(CURRENT_USER, userId);
        onComplete({}, {userId});
    });
}

void StandInAuthentication::SignOut() {
    Platform().files->Remove(CURRENT_USER);
}

void StandInStorage::GetMetadata(const std::string& path, Completion<> onComplete) {
    AnswerLater([this, path, onComplete = std::move(onComplete)] {
        const Outcome outcome = OutcomeOf(Options().storage.metadata);
        onComplete(outcome.Succeeded() && !Folder()->Exists(path) ? NotFound() : outcome);
    });
}

void StandInStorage::Download(const std::string& path, Completion<std::string> onComplete) {
    AnswerLater([this, path, onComplete = std::move(onComplete)] {
        const Outcome outcome = OutcomeOf(Options().storage.download);
        // The "" for an unsuccessful outcome keeps `bytes` filled, so that outcome is passed on
        // below; only a failed read leaves it without a value and becomes NotFound. A file of no
        // bytes is a success.
        const std::optional<std::string> bytes = outcome.Succeeded() ? Folder()->Read(path) : "";
        onComplete(bytes ? outcome : NotFound(), bytes.value_or(""));
    });
}

void StandInStorage::Upload(const std::string& path, std::string bytes, Completion<> onComplete) {
    AnswerLater([this, path, bytes = std::move(bytes), onComplete = std::move(onComplete)] {
        const Outcome outcome = OutcomeOf(Options().storage.upload);
        onComplete(outcome.Succeeded() && !Folder()->Write(path, bytes) ? Outcome::Failure("not written") : outcome);
    });
}

std::unique_ptr<platform::Files> StandInStorage::Folder() const {
    // Opened anew for each request, so a changed folder setting holds from the next one.
    return openFolder(Options().storage.folder);
}

void StandInBackend::CheckDependencies(std::function<void(platform::DependencyStatus)> onAnswer) {
    using enum platform::DependencyStatus;
    // Unlike the other answers, this one is settled before the latency starts.
    AnswerLater(std::bind_front(std::move(onAnswer), Options().backend.available ? Available : UnavailableOther));
}

void StandInBackend::LogEvent(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters) {
    Json record{{"event", name}};
    for (const platform::AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { record[parameter.name] = value; }, parameter.value);
    analytics.Append(record);
}

void StandInBackend::SetUserProperty(const std::string& name, const std::string& value) {
    analytics.Append({{"property", name}, {"value", value}});
}

} // namespace standins
