/// The time of this session and of the whole install. Unlike the other trackers these two also count a stay in the
/// background that the game has marked in advance, as it would for an ad or a sign-in page.
#pragma once

#include "zelk/core/duration/Trackers.h"

#include <chrono>

namespace zelk {

class MarkedPauseDuration : public ZelkDuration {
public:
    void HandleAppPause(bool paused) override;

    /// Counts the next stay in the background, or the rest of the current one.
    void MarkAppPause();
    /// Withdraws the mark, and ends a marked pause if the app is back.
    void OnApplicationResume();
    void StartPause();

protected:
    MarkedPauseDuration(std::string keyData, bool hasSave)
        : ZelkDuration(std::move(keyData), ZelkDurationMode::SingleKey, hasSave) {}

    using Time = std::chrono::sys_time<std::chrono::microseconds>;
    virtual Time GetCurrentTime() const;
    /// Seconds of marked pauses since the last call.
    int TakePauseTime();

private:
    void AddPause();

    bool isApplicationPaused = false;
    bool isMarkApplicationPause = false;
    std::optional<Time> timeStartPause;
    int totalPauseTime = 0;
};

class ZelkSessionTime : public MarkedPauseDuration, public SingleTracker<ZelkSessionTime> {
public:
    static constexpr std::string_view key = "session_time";

    ZelkSessionTime() : MarkedPauseDuration("ZelkSessionTime", false) {}
    void OnLoadGame() override;

    using ZelkDuration::GetDuration;
    static void Start();
    static void Restart();
    /// Ends the session: nothing is counted until the next Restart.
    static int GetDuration();
    /// True once on an install.
    static bool IsFirstSessionTime();
};

class ZelkTotalTimePlay : public MarkedPauseDuration, public SingleTracker<ZelkTotalTimePlay> {
public:
    static constexpr std::string_view key = "time_play_no_pause";

    ZelkTotalTimePlay() : MarkedPauseDuration("ZelkTotalTimePlay", true) {}
    void OnLoadGame() override;
    int GetDuration(std::string_view name) override;

    int GetCurrentTotalTimePlay() { return GetDuration(key); }
    static int GetTotalTimePlay() { return GetInstance().GetCurrentTotalTimePlay(); }
};

} // namespace zelk
