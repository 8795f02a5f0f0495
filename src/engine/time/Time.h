/// The frame's clocks, in seconds. Scaled time follows the time scale; unscaled time is real time in the foreground.
#pragma once

#include "engine/AppLocal.h"

namespace engine {

/// Scaled seconds from one FixedTick to the next.
inline constexpr float FIXED_STEP = 0.02f;
/// A wait this close to its end is over, so that 60 frames of a sixtieth make a second.
inline constexpr double TIME_TOLERANCE = 1e-5;

struct FrameTime {
    float scale = 1; ///< A change counts from the next frame.
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;

    double Now(bool unscaled) const { return unscaled ? unscaledNow : now; }

    void Advance(float seconds) {
        unscaledDelta = seconds;
        delta = seconds * scale;
        unscaledNow += unscaledDelta;
        now += delta;
    }
};

inline FrameTime& Time() {
    return AppLocal<FrameTime>();
}

} // namespace engine
