/// The trusted clock, which counts forward from a world-time service's answer, and the game's time scale.
#pragma once

#include "game/core/Singleton.h"

namespace game {

class TimeController : public SingletonPersistent<TimeController> {
public:
    void Describe(Fields& fields) override;
    void Start() override { BeginTimeFetch(); }
    void OnAppPause(bool paused) override;

    /// The device's clock serves until the first answer.
    DateTime GetDateTimeNow() const;
    DateTime GetDateTimeToday() const { return DateOf(GetDateTimeNow()); }
    DateTime NextMidnight() const { return GetDateTimeToday() + std::chrono::days(1); }
    bool IsTimeLodaed() const { return _currentDateTime.has_value(); }

    /// 0 while something holds the pause, else 1, or the speed-up's scale in a battle.
    void CalculateTimeScale();
    /// Until the next CalculateTimeScale.
    void PauseTimeScale() { Time().scale = 0; }
    /// Keeps the time scale at 0 until `holder` releases it. PauseWhileShown does both for a popup or panel.
    void HoldPause(const Component& holder);
    void ReleasePause(const Component& holder);

    /// The first ask of the world-time service, at start.
    void BeginTimeFetch() { GetRealDateTimeFromAPI(); }
    /// Does nothing while no host is set.
    void GetRealDateTimeFromAPI();
    /// The date at the start of the text and the first time of day in it, as local time.
    static std::optional<DateTime> ParseDateTime(const std::string& text);

    float speedUpScale = 1; ///< The time scale of a battle while the speed-up runs.

private:
    /// The world-time service's reply; every other field of it is ignored.
    struct TimeData {
        std::string datetime;
    };

    void ReadAnswer(const std::string& body);

    std::optional<DateTime> _currentDateTime;
    std::chrono::microseconds answerUptime{};
    std::vector<Handle<const Component>> pauseHolders;
};

/// Pauses the game for as long as its node is active.
class PauseWhileShown : public GameComponent {
public:
    void OnActivated() override { TIME_CONTROLLER->HoldPause(*this); }
    void OnDeactivated() override { TIME_CONTROLLER->ReleasePause(*this); }
};

} // namespace game
