/// The SDK's one core: the session, the transports and the event queues. A subclass supplies the login record and the
/// wire formats. Main thread only, except where a comment says otherwise.
#pragma once

#include "engine/scene/Component.h"
#include "zelk/core/Ticks.h"
#include "zelk/core/Version.h"
#include "zelk/core/analytics/EventQueue.h"
#include "zelk/core/analytics/SenderPool.h"
#include "zelk/core/model/AppInfo.h"
#include "zelk/core/model/SDKVersion.h"
#include "zelk/core/net/DomainHelper.h"
#include "zelk/core/net/RequestInfo.h"
#include "zelk/core/net/SharedSession.h"
#include "zelk/core/wire/ZelkSerializer.h"

#include <atomic>

namespace platform {
class Clock;
}

namespace zelk {

/// Receives nothing when the response could not be decoded.
template <class T>
using SuccessCallback = std::function<void(const std::optional<T>&)>;

class ZelkCoreBase : public engine::Component {
public:
    using ConfigCallback = std::function<void(const ConfigResponse&)>;
    using TextCallback = std::function<void(const std::string&)>;

    /// The live core, or null.
    static ZelkCoreBase* GetInstance();
    static std::string_view GetZelkSDKVersion() { return SDK_VERSION; }

    static engine::Signal<>& OnLoginSuccess();
    static engine::Signal<const std::string&>& OnMaintain();
    /// The URL, the code and the message of a failed request.
    static engine::Signal<const std::string&, std::int64_t, const std::string&>& OnApiError();
    static engine::Signal<const ConfigResponse&>& OnGetConfig();

    // Life cycle and settings (ZelkCoreBase.cpp)

    void Boot() override;
    void Start() override { LoadTrackers(); }
    void Tick() override;
    void FixedTick() override;
    void OnAppPause(bool paused) override { HandleAppPause(paused); }
    void OnAppQuit() override { HandleAppQuit(); }
    void OnDestroyed() override;

    /// Reports the session's length.
    void OnPause();
    /// Starts timing a new session.
    void OnResume();
    /// Makes the coming stay in the background count as session and play time, until OnApplicationResume.
    void MarkAppPause();
    void OnApplicationResume();

    const std::string& GetAppId() const { return appId; }
    void SetAppId(std::string value) { appId = std::move(value); }
    /// Attempts for each Init; 0 or less is no limit.
    void SetLoginRetry(int value) { loginRetry = value; }
    void SetLogRuntime(bool value) { logRuntime = value; }
    /// At least 1, since it also bounds the wait at quit.
    void SetRequestTimeOut(int seconds) { requestTimeOut = std::max(1, seconds); }
    RequestContentType GetRequestContentType() const { return requestContentType; }
    void SetRequestContentType(RequestContentType value) { requestContentType = value; }

    /// Whole seconds in the foreground since the core was made.
    int TimeCount() const { return timeCount; }
    int GetTotalTimePlay() const;
    /// A rate limit for games that submit scores.
    bool IsAllowSendScore() const;
    void ResetTimeSendScore() { timeSendScore = 0; }

    // These write only while `logRuntime` is on. Safe on any thread.
    virtual void Log(std::string_view message) const;
    virtual void LogError(std::string_view message) const;
    virtual void LogWarning(std::string_view message) const;
    virtual void LogException(const std::exception& exception) const;
    virtual void LogRequestInfo(const RequestInfo& requestInfo, int responseCode) const;

    // The session (ZelkCoreSession.cpp)

    /// `onSuccess` gets the fetched config, or the default one after a failure. Offline it waits for the network.
    virtual void GetConfig(ConfigCallback onSuccess, std::string_view deviceId = {});
    void SetEnvironment(Environment value);
    /// Starts a session: logs out, then logs in.
    virtual void Init();
    virtual void Init(std::string deviceId);
    void Init(LoginInfo info);
    /// Spends one attempt.
    void Login();
    const LoginInfo& GetLoginInfo();

    bool IsLoggedIn() const { return session.HasToken(); }
    bool IsOnline() const { return http->IsReachable(); }
    std::string GetAccessToken() const { return session.Token(); }
    const std::string& UserId() const { return userId; }
    bool IsNewUser() const { return isNewUser; }
    bool IsAllowTracking() const { return isAllowTracking; }
    bool EnableLogError() const { return enableLogError; }
    UtcTime GetServerUtcTime() const;

    // The other SDKs of the app (ZelkCoreIntegrations.cpp)

    void SetAdjustInfo(AdjustInfo info);
    void SetIronSourceInfo(IronSourceInfo info);
    void SetMAXInfo(MAXInfo info);
    void SetAdmobInfo(AdmobInfo info, std::string versionSdk);
    void SetFacebookInfo(FacebookInfo info, std::string versionSdk);
    void SetFirebaseInfo(std::string versionSdk);
    /// The tester report, if the server has marked this install as a tester.
    void SendAppInfo();

    /// Half a minute later the attribution id is uploaded as the user property "zelkid".
    void SetFunctionGetAdjustId(std::function<std::string()> getter);
    void SetFunctionGetAdjustId(std::function<void(TextCallback)> getter);
    std::string GetZelkId() const { return zelkId.empty() ? GetAdjustId() : zelkId; }
    std::string GetAdjustId() const;

    // Requests (ZelkCoreRequests.cpp). Either callback may be empty; `forceAuthen` refuses to send without a token.

    /// A POST with `body` as the request encoder writes it.
    RequestInfo Post(std::string url, const auto& body) const {
        RequestInfo request(std::move(url), "POST");
        GetRequestResolver().Resolve(request, body);
        return request;
    }

    template <class T>
    void SendRequest(RequestInfo requestInfo, SuccessCallback<T> successCallback, ErrorCallback errorCallback,
                     bool forceAuthen) {
        Transmit({std::move(requestInfo), Decoding(std::move(successCallback)), std::move(errorCallback)}, forceAuthen);
    }

    template <class T>
    void SendMultiPartFormData(const MultiPartForm& formData, RequestInfo requestInfo, bool forceAuthen,
                               SuccessCallback<T> successCallback, ErrorCallback errorCallback) {
        Transmit({std::move(requestInfo), Decoding(std::move(successCallback)), std::move(errorCallback), &formData},
                 forceAuthen);
    }

    /// A report that needs a token and no answer, and that quitting waits for.
    void SendBeforeQuit(RequestInfo requestInfo);
    /// The background transport. `errorCallback` and the request's own callback run on a sender thread.
    void SendRequestAsync(RequestInfo requestInfo, std::function<void()> errorCallback);
    void InvokeErrorCallback(const RequestInfo& requestInfo, std::int64_t code, const std::string& message,
                             const ErrorCallback& errorCallback);
    ResponseResolver GetResolver() const { return ResponseResolver(GetResponseResolver()); }

    // Analytics events (ZelkCoreEvents.cpp)

    const EventTypeTable& EventTypes() const { return eventTypes; }
    void AddLogRequestToQueue(EventItem event);
    void AddLogRequestNowToQueue(EventItem event);
    /// Hands the full batches that are waiting to the senders.
    void SendEventQueue();
    void SendEventQueueNow();
    /// Whether a sender still has work in hand.
    bool IsSending() const { return !senders.IsIdle(); }

protected:
    virtual LoginInfo GetLoginInfo(std::string_view appId) const = 0;
    virtual const IZelkRequestResolver& GetRequestResolver() const = 0;
    virtual const IZelkResponseResolver& GetResponseResolver() const = 0;

    /// Only the first call counts. A pause or a quit before the first frame calls it too, or empty totals would be
    /// saved over the stored ones.
    virtual void LoadTrackers();
    void HandleAppPause(bool paused);
    virtual void HandleAppQuit();

private:
    /// A request on the main-thread transport.
    struct Call {
        RequestInfo request;
        TextCallback onBody;
        ErrorCallback onError;
        const MultiPartForm* form = nullptr; ///< Read only before the request leaves.
    };

    /// Runs the game's code, whose exceptions must not reach the SDK's callers.
    void Guarded(const auto& action) const {
        try {
            action();
        } catch (const std::exception& exception) {
            LogException(exception);
        }
    }

    template <class T>
    TextCallback Decoding(SuccessCallback<T> callback) {
        if (!callback) return {};
        return [this, callback = std::move(callback)](const std::string& body) {
            callback(ZelkSerializer::Deserialize<T>(body, GetResolver()));
        };
    }

    engine::Routine CountSeconds();
    void OnSceneLoaded(const std::string& scene);
    void FinishSending();

    engine::Routine IERetryGetConfig(RequestInfo request, ConfigCallback onSuccess);
    void ApplyConfig(const ConfigResponse& config);
    RequestInfo LoginRequest() const;
    void ScheduleLogin();
    /// Whether it logged in.
    bool ProcessLoginInfo(const std::optional<LoginResponse>& loginResponse);
    engine::Routine IETryRelogin();
    void EndReloginBackOff();
    /// Gives the session its whole budget of login attempts again.
    void RefillLoginBudget();

    void ScheduleGetAdjustId();
    void InvokeGetAdjustId();
    void RetryGetAdjustId();

    void Transmit(Call call, bool forceAuthen);
    void Receive(const Call& call, const platform::HttpResponse& response);
    void ReceiveFailure(const Call& call, const platform::HttpResponse& response);
    void Fail(const Call& call, std::int64_t code, const std::string& message);

    RequestInfo EventRequest() const;
    void FlushEventQueues();

    // These run on a sender thread, and block it until the request has ended.
    void Fetch(RequestInfo request, const std::function<void()>& errorCallback);
    void SendEventBatchBackgroundThread(RequestInfo request, EventBatch batch);
    void SendEventNowBackgroundThread(RequestInfo request, EventBatch batch);
    void SendAllEventQueue(RequestInfo request);
    void SendAllEventQueueNow(RequestInfo request);
    void SendEvents(RequestInfo request, EventBatch batch, EventQueue& home);

    std::string appId;
    int loginRetry = 3;
    Environment environment = Environment::Production;
    RequestContentType requestContentType = RequestContentType::Json;
    std::optional<LoginInfo> loginInfo;
    int retryCount = 0; ///< Login attempts left.
    engine::RoutineHandle reloginWatcher;
    float reloginBackoff = 0; ///< Real seconds that the next failed relogin waits; set as the watcher starts.
    /// The relogin watcher's polls before it may try again. Counted whole, so that a long back-off never drifts.
    int reloginPollsLeft = 0;
    TickDuration diffSecondWithServer{0}; ///< The server's clock minus the device's.
    std::string userId;
    bool isTest = false;
    bool isAllowTracking = false;
    bool isNewUser = false;
    bool enableLogError = false;

    bool trackersLoaded = false;
    int timeCount = 0;
    float timeSendScore = 0; ///< Game seconds since the last score.
    float timePlay = 0;      ///< Game seconds towards the next real-play-time event.
    int reportsInFlight = 0; ///< Of SendBeforeQuit.

    std::function<std::string()> getAdjustIdFunc;
    std::function<void(TextCallback)> getAdjustIdFunc2;
    int retryAdjustCount = 0;
    std::string zelkId;
    AppInfo appInfo;
    SDKVersion sdkVersion;
    EventTypeTable eventTypes;

    // The sender threads use these, and nothing above.
    platform::Http* http = nullptr;
    const platform::Clock* clock = nullptr;
    std::atomic<bool> logRuntime = false;
    std::atomic<int> requestTimeOut = 2; ///< Seconds.
    SharedSession session;
    EventQueue requestQueue;
    EventQueue requestQueueSendNowBackgroundThread;
    SenderPool senders;
};

} // namespace zelk
