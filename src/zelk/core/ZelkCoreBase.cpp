/*
 * Runs the core's life cycle: booting, counting time, and passing pause, resume and quit to the
 * play-time trackers. Boot fetches the transport and the clock, hooks the scene signal and
 * publishes the instance that the static accessor hands out. Errors that sender threads leave in
 * the session are emitted from Tick, on the main thread. Quitting and destruction both set the
 * session a deadline and then stop the senders.
 */
#include "zelk/core/ZelkCoreBase.h"

#include "engine/scene/SceneTree.h"
#include "engine/time/Time.h"
#include "platform/Log.h"
#include "zelk/core/analytics/ZelkAnalytics.h"
#include "zelk/core/duration/PlayTime.h"

namespace zelk {
namespace {

// The signals live outside the component, so a listener needs no live core to connect.
struct CoreStatics {
    engine::Handle<ZelkCoreBase> instance;
    engine::Signal<> onLoginSuccess;
    engine::Signal<const std::string&> onMaintain;
    engine::Signal<const std::string&, std::int64_t, const std::string&> onApiError;
    engine::Signal<const ConfigResponse&> onGetConfig;
};

CoreStatics& Statics() {
    return engine::AppLocal<CoreStatics>();
}

/// The trackers share nothing, so their order does not matter.
std::array<ZelkDuration*, 7> Trackers() {
    return {&ZelkLevelDuration::GetInstance(),     &ZelkLevelMiniGameDuration::GetInstance(),
            &ZelkTaskQuestDuration::GetInstance(), &ZelkSessionTime::GetInstance(),
            &DurationWatcher::GetInstance(),       &SingleDurationWatcher::GetInstance(),
            &ZelkTotalTimePlay::GetInstance()};
}

} // namespace

ZelkCoreBase* ZelkCoreBase::GetInstance() {
    return Statics().instance.Get();
}
engine::Signal<>& ZelkCoreBase::OnLoginSuccess() {
    return Statics().onLoginSuccess;
}
engine::Signal<const std::string&>& ZelkCoreBase::OnMaintain() {
    return Statics().onMaintain;
}
engine::Signal<const std::string&, std::int64_t, const std::string&>& ZelkCoreBase::OnApiError() {
    return Statics().onApiError;
}
engine::Signal<const ConfigResponse&>& ZelkCoreBase::OnGetConfig() {
    return Statics().onGetConfig;
}

// IsOnline, the login and the senders use these two pointers without a null check, so nothing may
// be sent before this has run.
void ZelkCoreBase::Boot() {
    http = engine::Platform().http;
    clock = engine::Platform().clock;
    StartRoutine(CountSeconds());
    eventTypes = ZelkAnalytics::InitEventType();
    engine::Scenes().onSceneLoaded.Connect(this, &ZelkCoreBase::OnSceneLoaded);
    Statics().instance = this;
    DomainHelper::SetDomain(environment);
}

// Counts real seconds, while the counters in FixedTick add up game seconds.
engine::Routine ZelkCoreBase::CountSeconds() {
    while (true) {
        co_await engine::WaitRealtime(1);
        ++timeCount;
    }
}

void ZelkCoreBase::LoadTrackers() {
    // The flag is set before the loop, so a tracker that led back here could not start a second
    // load.
    if (std::exchange(trackersLoaded, true)) return;
    for (ZelkDuration* tracker : Trackers()) tracker->OnLoadGame();
}

void ZelkCoreBase::Tick() {
    for (const ApiError& error : session.TakeErrors()) {
        // Guarded one by one, so a listener that throws over one error does not cost the rest
        // their turn.
        Guarded([&] { OnApiError().Emit(error.url, error.code, error.message); });
    }
}

void ZelkCoreBase::FixedTick() {
    timeSendScore += engine::FIXED_STEP;
    // A delay of 0 or less turns the play-time event off; without this line the test below would
    // pass at every step. The score counter above runs on regardless.
    if (Constants::DelaySendTimePlay() <= 0) return;
    timePlay += engine::FIXED_STEP;
    if (timePlay >= static_cast<float>(Constants::DelaySendTimePlay())) {
        // With a delay of 60, the first step that brings the sum to 60 or more sends that sum, and
        // counting starts again from zero.
        ZelkAnalytics::TimePlayRealTimeLog(std::exchange(timePlay, 0.0f));
    }
}

void ZelkCoreBase::OnSceneLoaded(const std::string& scene) {
    Log("scene loaded " + scene);
    ZelkAnalytics::CounterLog({{scene, 1}}, "scene_active", "", "", "", "");
}

void ZelkCoreBase::HandleAppPause(bool paused) {
    LoadTrackers();
    for (ZelkDuration* tracker : Trackers()) tracker->HandleAppPause(paused);
    // The trackers hear of every pause, but the report, the new session timing and the flush need
    // a login.
    if (!IsLoggedIn()) return;
    if (!paused) return OnResume();
    OnPause();
    FlushEventQueues();
}

void ZelkCoreBase::HandleAppQuit() {
    LoadTrackers();
    for (ZelkDuration* tracker : Trackers()) tracker->HandleAppQuit();
    OnPause();
    FinishSending();
}

/// Gives the session-time report and the batches that have left their queue one timeout, all together, to arrive.
void ZelkCoreBase::FinishSending() {
    using std::chrono::steady_clock;
    // One point in time for the whole wait: if the loop takes 1.5 of the default 2 seconds, half a
    // second is left for the senders.
    const auto deadline = steady_clock::now() + std::chrono::seconds(requestTimeOut);
    session.SetDeadline(deadline);
    senders.SetDeadline(deadline);
    while (reportsInFlight > 0 && steady_clock::now() < deadline) {
        // This loop holds the main thread, so the answers have to be pumped here; otherwise the
        // count would not fall and the wait would run to the deadline.
        http->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    senders.Stop();
}

void ZelkCoreBase::OnDestroyed() {
    // Queued jobs hold a bare pointer to this core, so the pool is stopped before the object goes;
    // a deadline of now grants them no further time.
    session.SetDeadline(std::chrono::steady_clock::now());
    senders.Stop();
}

void ZelkCoreBase::OnPause() {
    ZelkAnalytics::SessionTimeLog(isNewUser);
}
void ZelkCoreBase::OnResume() {
    ZelkSessionTime::Restart();
}

void ZelkCoreBase::MarkAppPause() {
    ZelkTotalTimePlay::GetInstance().MarkAppPause();
    ZelkSessionTime::GetInstance().MarkAppPause();
}

void ZelkCoreBase::OnApplicationResume() {
    ZelkTotalTimePlay::GetInstance().OnApplicationResume();
    ZelkSessionTime::GetInstance().OnApplicationResume();
}

int ZelkCoreBase::GetTotalTimePlay() const {
    return ZelkTotalTimePlay::GetTotalTimePlay();
}

bool ZelkCoreBase::IsAllowSendScore() const {
    // With a delay of 30, this turns true at 30 game seconds and stays true until
    // ResetTimeSendScore, since asking does not reset the counter.
    return timeSendScore >= static_cast<float>(Constants::DelayTimeSendScore());
}

void ZelkCoreBase::Log(std::string_view message) const {
    if (logRuntime) platform::WriteLog(platform::LogLevel::Info, message);
}

void ZelkCoreBase::LogError(std::string_view message) const {
    if (logRuntime) platform::WriteLog(platform::LogLevel::Error, message);
}

void ZelkCoreBase::LogWarning(std::string_view message) const {
    if (logRuntime) platform::WriteLog(platform::LogLevel::Warning, message);
}

void ZelkCoreBase::LogException(const std::exception& exception) const {
    // Goes through the virtual LogError, so a subclass that overrides that one also receives
    // exceptions.
    LogError(exception.what());
}

void ZelkCoreBase::LogRequestInfo(const RequestInfo& requestInfo, int responseCode) const {
    // Log tests the flag too, but testing it first saves building and masking the body text for
    // nothing.
    if (!logRuntime) return;
    Log(fmt::format("{}: {} send {} bytes \n{}", requestInfo.GetApiUrl(), responseCode, requestInfo.BodyRaw().size(),
                    MaskSecrets(requestInfo.GetDataString())));
}

} // namespace zelk
