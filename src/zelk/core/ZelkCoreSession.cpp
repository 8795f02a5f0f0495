// The core's session: config, login and relogin.
#include "zelk/core/ZelkCoreBase.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "zelk/core/reports/ZelkApp.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zelk {
namespace {

constexpr float LOGIN_RETRY_SECONDS = 10;    ///< Game time.
constexpr float CONFIG_RETRY_SECONDS = 2;    ///< Real time.
constexpr float RELOGIN_POLL_SECONDS = 0.1f; ///< Real time.
/// A failed relogin waits this long before the next, twice as long after each further failure, up to the longest.
constexpr float RELOGIN_BACKOFF_SECONDS = LOGIN_RETRY_SECONDS; ///< Real time.
constexpr float RELOGIN_BACKOFF_LONGEST_SECONDS = 300;         ///< Real time.

std::string NameOf(Environment environment) {
    if (environment == Environment::Production) return "Production";
    if (environment == Environment::Development) return "Development";
    return std::to_string(static_cast<int>(environment));
}

} // namespace

void ZelkCoreBase::GetConfig(ConfigCallback onSuccess, std::string_view deviceId) {
    // Replaces the stored login record too, and a later Init() reuses it, so a device id given
    // here is also the one that logs in.
    loginInfo = GetLoginInfo(appId);
    if (!deviceId.empty()) loginInfo->deviceId = deviceId;
    RequestInfo request(fmt::format("{}?appId={}&deviceId={}&platform={}", DomainHelper::GetConfigUrl(),
                                    PercentEncode(loginInfo->appId), PercentEncode(loginInfo->deviceId), loginInfo->os),
                        "GET");
    if (!IsOnline()) {
        // The request keeps the host and the ids of this moment, however long the network stays
        // away.
        StartRoutine(IERetryGetConfig(std::move(request), std::move(onSuccess)));
        return;
    }

    const auto deliver = [onSuccess](const ConfigResponse& config) {
        if (onSuccess) onSuccess(config);
        OnGetConfig().Emit(config);
    };
    const auto onText = [this, deliver](const std::optional<std::string>& text) {
        try {
            ConfigResponse config;
            FromJson(*text, config);
            // Applied before delivery, so the game's callback already sees the new hosts and event
            // types.
            ApplyConfig(config);
            deliver(config);
        } catch (const std::exception& error) {
            LogException(error);
            // Guarded because an exception that escaped to Receive would count as a failed request
            // and deliver the default config once more.
            Guarded([&] { deliver({}); });
        }
    };
    SendRequest<std::string>(
        std::move(request), onText, [deliver](std::int64_t, const std::string&) { deliver({}); }, false);
}

void ZelkCoreBase::ApplyConfig(const ConfigResponse& config) {
    enableLogError = config.enableLogError;
    // An empty table leaves the current event types in place, and the hosts below follow the same
    // rule.
    if (!config.eventTypes.empty()) eventTypes = config.eventTypes;
    if (!config.domains.empty()) DomainHelper::SetDomain(config.domains);
}

/// A config that had to wait for the network brings neither routing nor hosts, and is not announced.
engine::Routine ZelkCoreBase::IERetryGetConfig(RequestInfo request, ConfigCallback onSuccess) {
    while (!IsOnline()) co_await engine::WaitRealtime(CONFIG_RETRY_SECONDS);
    const auto onConfig = [this, onSuccess](const std::optional<ConfigResponse>& fetched) {
        const ConfigResponse config = fetched.value_or(ConfigResponse{});
        // After a failure the config is a default one, whose flag must not overwrite the current
        // setting.
        if (fetched) enableLogError = config.enableLogError;
        if (onSuccess) onSuccess({config.environment, config.data, config.enableLogError});
    };
    SendRequest<ConfigResponse>(
        std::move(request), onConfig, [onConfig](std::int64_t, const std::string&) { onConfig({}); }, false);
}

void ZelkCoreBase::SetEnvironment(Environment value) {
    environment = value;
    DomainHelper::SetDomain(environment);
}

const LoginInfo& ZelkCoreBase::GetLoginInfo() {
    // Made once and then kept, so a later SetAppId shows only after GetConfig or Init with a
    // device id has made the record anew.
    if (!loginInfo) loginInfo = GetLoginInfo(appId);
    return *loginInfo;
}

void ZelkCoreBase::Init() {
    // Has to be in the record by the time ProcessLoginInfo uploads the versions.
    sdkVersion.zelkSdk = GetZelkSDKVersion();
    Init(GetLoginInfo());
}

void ZelkCoreBase::Init(std::string deviceId) {
    loginInfo = GetLoginInfo(appId);
    // Init() finds the stored record and passes it on, so the id set here survives.
    loginInfo->deviceId = std::move(deviceId);
    Init();
}

void ZelkCoreBase::Init(LoginInfo info) {
    platform::LogInfo("Zelk Environment: {}", NameOf(environment));
    loginInfo = std::move(info);
    DomainHelper::SetDomain(environment);
    // The old token must go before the login, or IsLoggedIn would stay true for the previous
    // session. The budget is refilled first as well, since Login does nothing at zero attempts.
    session.SetToken("");
    RefillLoginBudget();
    Login();
    // A watcher from an earlier Init serves the new session as well. A fresh one needs its
    // back-off set first, because the field starts at 0.
    if (!reloginWatcher.IsRunning()) {
        EndReloginBackOff();
        reloginWatcher = StartRoutine(IETryRelogin());
    }
}

void ZelkCoreBase::RefillLoginBudget() {
    // The largest int stands in for no limit, which spares Login a special case.
    retryCount = loginRetry > 0 ? loginRetry : std::numeric_limits<int>::max();
}

void ZelkCoreBase::Login() {
    if (!loginInfo) return;
    loginInfo->appId = std::string(Trim(loginInfo->appId));
    // An invalid record returns before an attempt is spent, and no callback hears of it. Trimming
    // comes first, so white space around the app id does not reach the server.
    if (!loginInfo->IsValid() || retryCount <= 0) return;
    // Spent whatever the answer: a budget of 3 goes to 2, 1 and 0, and a fourth call returns
    // above.
    --retryCount;

    const auto onError = [this](std::int64_t code, const std::string& message) {
        LogError(fmt::format("Fail to login: {} {}", code, message));
        // Only a lost network is retried from here. For a 401, ReceiveFailure calls Login itself,
        // and other refusals end the matter.
        if (code == status::NO_NETWORK || code == status::CONNECTION_ERROR) ScheduleLogin();
    };
    SendRequest<LoginResponse>(LoginRequest(), std::bind_front(&ZelkCoreBase::ProcessLoginInfo, this), onError, false);
}

RequestInfo ZelkCoreBase::LoginRequest() const {
    return Post(DomainHelper::GetLoginUrl(requestContentType), *loginInfo);
}

void ZelkCoreBase::ScheduleLogin() {
    After(LOGIN_RETRY_SECONDS, [this] { Login(); });
}

/// A login that went wrong on this side is tried again, like one that the network lost.
bool ZelkCoreBase::ProcessLoginInfo(const std::optional<LoginResponse>& loginResponse) {
    try {
        std::string token = loginResponse ? loginResponse->accessToken : "";
        // A token made only of spaces becomes empty, and so counts as no login.
        std::erase(token, ' ');
        if (token.empty()) {
            ScheduleLogin();
            return false;
        }

        // Set before the relogin request is cleared: in the other order, a sender starting in
        // between would still take the old token and could ask for a relogin again.
        session.SetToken(std::move(token));
        session.ClearRelogin();
        RefillLoginBudget();
        EndReloginBackOff();
        // If the server says 12:00:05 while the device says 12:00:00, this is plus 5 seconds,
        // which GetServerUtcTime adds to later readings of the device's clock.
        diffSecondWithServer = FromTicks(loginResponse->utcTime) - clock->UtcNow();
        isTest = loginResponse->isTest;
        isAllowTracking = loginResponse->allowTracking;
        userId = loginResponse->userId;
        isNewUser = loginResponse->isNew;
        Constants::SetLogBatchSize(loginResponse->logBatchSize);
        Constants::SetDelayTimeSendScore(loginResponse->delayTimeSendScore);
        Constants::SetDelaySendTimePlay(loginResponse->delaySendTimePlay);

        // Guarded so that a throwing listener does not end up in the catch below, which would
        // report a good login as failed and plan another.
        Guarded([] { OnLoginSuccess().Emit(); });
        SendAppInfo();
        ZelkApp::SetSDKVersion(sdkVersion);
        // Events queued before the login leave now. Both sends depend on the token, the tracking
        // flag and the batch size stored above.
        SendEventQueueNow();
        SendEventQueue();
        Log("Login succeeded");
        return true;
    } catch (const std::exception& exception) {
        ScheduleLogin();
        LogException(exception);
        return false;
    }
}

void ZelkCoreBase::EndReloginBackOff() {
    reloginBackoff = RELOGIN_BACKOFF_SECONDS;
    // With no polls left to wait, the next request for a relogin is acted on at once.
    reloginPollsLeft = 0;
}

/// Logs in again whenever a sender has met a 401. These logins spend no attempt, and repeat until one succeeds,
/// further and further apart while they fail; any login that succeeds, of whatever kind, ends the back-off. One runs
/// for the session, however often it is started.
engine::Routine ZelkCoreBase::IETryRelogin() {
    // An invalid record ends the watcher; the next Init starts a new one.
    while (loginInfo && loginInfo->IsValid()) {
        if (session.ShouldRelogin() && reloginPollsLeft == 0) {
            // Judged by its own answer: a sender may raise the flag again while it is on its way.
            const auto loggedIn = std::make_shared<std::optional<bool>>();
            const auto onResponse = [this, loggedIn](const std::optional<LoginResponse>& response) {
                *loggedIn = ProcessLoginInfo(response);
            };
            // Sent directly and not through Login, which would count an attempt. Offline, the
            // error callback runs before this returns, and the loop below does not wait at all.
            SendRequest<LoginResponse>(
                LoginRequest(), onResponse, [loggedIn](std::int64_t, const std::string&) { *loggedIn = false; }, false);
            while (!loggedIn->has_value()) co_await engine::NextFrame();
            if (!**loggedIn) {
                // A back-off of 10 seconds at 0.1 a poll makes 100 polls. Rounding keeps a
                // quotient just under 100 from being cut to 99.
                reloginPollsLeft = static_cast<int>(std::lround(reloginBackoff / RELOGIN_POLL_SECONDS));
                // Successive failures wait 10, 20, 40, 80, 160 and then 300 seconds, since 320 is
                // over the cap.
                reloginBackoff = std::min(reloginBackoff * 2, RELOGIN_BACKOFF_LONGEST_SECONDS);
            }
        }
        co_await engine::WaitRealtime(RELOGIN_POLL_SECONDS);
        // Another login may have set the count to 0 during the wait. Without the test it would
        // fall to -1, and the check for exactly 0 above would not pass again until something reset
        // it.
        if (reloginPollsLeft > 0) --reloginPollsLeft;
    }
}

UtcTime ZelkCoreBase::GetServerUtcTime() const {
    // The difference dates from the last login, so a change to the device's clock since then
    // shifts this result too.
    return clock->UtcNow() + diffSecondWithServer;
}

} // namespace zelk
