/*
 * Adds marked background time to the play time counted by the stopwatches. The base class stops
 * them during a pause, so time away is measured on the UTC clock, gathered in totalPauseTime and
 * handed out once by TakePauseTime. With 40 seconds of play, a marked ad of 30 and 20 more of
 * play, the stopwatch gives 60 and the session reports 90.
 */
#include "zelk/core/duration/PlayTime.h"

#include "engine/AppLocal.h"
#include "engine/Preferences.h"
#include "platform/Clock.h"

#include <algorithm>
#include <utility>

namespace zelk {

void MarkedPauseDuration::HandleAppPause(bool paused) {
    isApplicationPaused = paused;
    ZelkDuration::HandleAppPause(paused);
    if (paused && isMarkApplicationPause) StartPause();
    if (!paused && !isMarkApplicationPause) AddPause();
}

void MarkedPauseDuration::MarkAppPause() {
    isMarkApplicationPause = true;
    if (isApplicationPaused) StartPause();
}

void MarkedPauseDuration::OnApplicationResume() {
    isMarkApplicationPause = false;
    if (!isApplicationPaused) AddPause();
}

void MarkedPauseDuration::StartPause() {
    timeStartPause = GetCurrentTime();
    // One mark covers one pause; the next stay in the background needs a new one.
    isMarkApplicationPause = false;
}

MarkedPauseDuration::Time MarkedPauseDuration::GetCurrentTime() const {
    return engine::Platform().clock->UtcNow();
}

int MarkedPauseDuration::TakePauseTime() {
    return std::exchange(totalPauseTime, 0);
}

void MarkedPauseDuration::AddPause() {
    if (!timeStartPause) return;
    const auto away = std::chrono::duration_cast<std::chrono::seconds>(GetCurrentTime() - *timeStartPause);
    totalPauseTime += std::max(0, static_cast<int>(away.count())); // The player may have set the clock back.
    timeStartPause.reset();
}

void ZelkSessionTime::OnLoadGame() {
    ZelkDuration::OnLoadGame();
    Restart();
}

void ZelkSessionTime::Start() {
    GetInstance().ZelkDuration::Start(key);
}

void ZelkSessionTime::Restart() {
    GetInstance().RemoveKey(key);
    Start();
}

int ZelkSessionTime::GetDuration() {
    return GetInstance().End(key) + GetInstance().TakePauseTime();
}

bool ZelkSessionTime::IsFirstSessionTime() {
    constexpr std::string_view FLAG = "is_first_session_time";
    // The key's presence is the flag; the 0 stored in it is never read.
    if (engine::Prefs().HasKey(FLAG)) return false;
    engine::Prefs().SetInt(FLAG, 0);
    return true;
}

void ZelkTotalTimePlay::OnLoadGame() {
    ZelkDuration::OnLoadGame();
    if (!Exist(key)) Start(key);
}

int ZelkTotalTimePlay::GetDuration(std::string_view name) {
    int seconds = ZelkDuration::GetDuration(name);
    if (name != key) return seconds;
    // TakePauseTime empties its count, so the sum must be stored back, or the pause would be
    // missing from the next reading.
    seconds += TakePauseTime();
    Set(key, seconds);
    return seconds;
}

} // namespace zelk
