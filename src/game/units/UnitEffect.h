/// Timed effects on a unit, such as a burn or a stun: counters that tick on scaled time, kept in a slot for each kind.
#pragma once

#include "game/effects/Vfx.h"

namespace game {

/// Ticks at once and then every `interval` seconds, and completes after `duration` seconds.
class NormalCounter : public std::enable_shared_from_this<NormalCounter> {
public:
    virtual ~NormalCounter() = default;

    void StartCountDownTime(Callback onCountDownUpdate, Callback onCountDownComplete);
    /// No callback runs afterwards, even when this is called from inside one.
    void StopCountDownTime();
    virtual void Reset();

    std::string id;
    float interval = 0;
    float duration = 0;
    float timeLeft = 0;
    Handle<Component> host;
    RoutineHandle countDownRoutine;

private:
    static Routine CountDown(std::shared_ptr<NormalCounter> self, Callback onUpdate, Callback onComplete);

    int stops = 0; ///< Tells a countdown that it was stopped in its first tick, before it had a handle.
};

class UnitEffectCounter : public NormalCounter {
public:
    void Reset() override;

    Template<Vfx> vfxTemplate;
    Life<Vfx> vfx;
};

class UnitEffect {
public:
    bool IsRunning() const;

    /// With `removeSameTimer`, a counter of the same id, times, host and template ends first, without its callbacks.
    RoutineHandle AddEffectCounter(const std::string& id, float interval, float duration, Component& host,
                                   Template<Vfx> vfxTemplate, Vfx* vfx, bool removeSameTimer,
                                   Callback onCountDownUpdate, Callback onCountDownComplete);
    /// The counter that this routine counts down; null once it has left the slot.
    UnitEffectCounter* Find(const RoutineHandle& countDownRoutine) const;
    void RemoveEffectCounter(UnitEffectCounter& counter);
    /// Ends every counter without its callbacks.
    void Reset();

    std::vector<std::shared_ptr<UnitEffectCounter>> counters;
};

} // namespace game
