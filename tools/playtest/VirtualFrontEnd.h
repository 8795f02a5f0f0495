/// A display, input, audio and clock for running without a window or real time.
#pragma once

#include "desktop/OffscreenDisplay.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Services.h"

#include <atomic>
#include <utility>

namespace playtest {

/// Moves only when told to. Its zone is UTC.
class VirtualClock final : public platform::Clock {
public:
    using Duration = std::chrono::microseconds;

    // Wall time is the sum of the epoch offset and the uptime, so Advance moves both clocks while
    // SetNow shifts only this one.
    std::chrono::sys_time<Duration> UtcNow() const override {
        return std::chrono::sys_time<Duration>(epochToStart.load() + Uptime());
    }
    // A zero offset makes local time equal UTC, which lets SetNow store a local time without
    // converting it.
    std::chrono::seconds UtcOffset() const override { return {}; }
    Duration Uptime() const override { return std::chrono::duration_cast<Duration>(uptime.load()); }

    /// Changes the wall clock alone, as a player can.
    void SetNow(std::chrono::local_time<Duration> now) { epochToStart = now.time_since_epoch() - Uptime(); }
    // Keeps nanoseconds so that rounding hardly builds up over many frames: 1/60 s becomes
    // 16,666,667 ns, and sixty of them read as 1,000,000 us, where steps rounded to microseconds
    // would give 1,000,020. The load and the store are separate steps, so only one thread may
    // advance.
    void Advance(double seconds) {
        uptime = uptime.load() + std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
    }

private:
    std::atomic<Duration> epochToStart{
        (std::chrono::sys_days(std::chrono::year(2027) / 3 / 9) + std::chrono::hours(10)).time_since_epoch()};
    std::atomic<std::chrono::nanoseconds> uptime{};
};

class QueuedInput final : public platform::Input {
public:
    void Push(platform::InputEvent event) { events.push_back(std::move(event)); }
    // Hands over the whole batch in push order and leaves the queue empty, so an event is
    // delivered once.
    std::vector<platform::InputEvent> Poll() override { return std::exchange(events, {}); }

private:
    std::vector<platform::InputEvent> events;
};

class SilentAudio final : public platform::Audio {
public:
    bool IsAvailable() const override { return false; }
    void PlayMusic(platform::Samples, bool) override {}
    void StopMusic() override {}
    void PlayEffect(platform::Samples) override {}
    void SetVolume(platform::AudioChannel, float) override {}
};

struct VirtualFrontEnd {
    static constexpr int FRAMES_PER_SECOND = 60;

    // The pointers lead into this object, which must outlive whatever uses them.
    platform::Services Services() { return {.display = &display, .input = &input, .audio = &audio, .clock = &clock}; }

    desktop::OffscreenDisplay display;
    QueuedInput input;
    SilentAudio audio;
    VirtualClock clock;
};

} // namespace playtest
