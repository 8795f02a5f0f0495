/*
 * Runs timed effects: a UnitEffect slot owns counters, and each counter drives a routine on its
 * host that ticks, waits and at last completes. A counter leaves the slot when its time is up,
 * when it is removed or when the slot is reset, and only the first of these runs the completion
 * callback. A tick may itself stop its counter or empty the slot, so the code keeps counters alive
 * through shared pointers and checks `stops` after each tick.
 */
#include "game/units/UnitEffect.h"

namespace game {

// The counter must be owned by a shared_ptr, with `host` and `timeLeft` already set. Stopping
// first keeps a restart from leaving two countdowns on one counter.
void NormalCounter::StartCountDownTime(Callback onCountDownUpdate, Callback onCountDownComplete) {
    StopCountDownTime();
    countDownRoutine =
        host->StartRoutine(CountDown(shared_from_this(), std::move(onCountDownUpdate), std::move(onCountDownComplete)));
}

void NormalCounter::StopCountDownTime() {
    ++stops;
    countDownRoutine.Stop();
}

void NormalCounter::Reset() {
    StopCountDownTime();
    id.clear();
    interval = duration = timeLeft = 0;
    host = nullptr;
}

// `self` keeps the counter alive while the routine runs, as a tick may erase it from its slot.
Routine NormalCounter::CountDown(std::shared_ptr<NormalCounter> self, Callback onUpdate, Callback onComplete) {
    const int stopsAtStart = self->stops;
    while (self->timeLeft > 0) {
        if (onUpdate) onUpdate();
        // The tick may have stopped this countdown, for instance by killing the unit and so
        // resetting its slot.
        if (self->stops != stopsAtStart) co_return;
        // The last wait is cut to what is left: an interval of 1 and a duration of 2.5 tick at 0,
        // 1 and 2 and complete at 2.5.
        const float step = std::min(self->timeLeft, self->interval);
        co_await Wait(step);
        self->timeLeft -= step;
    }
    if (onComplete) onComplete();
}

void UnitEffectCounter::Reset() {
    NormalCounter::Reset();
    vfxTemplate = nullptr;
    if (vfx) vfx->Destroy();
}

bool UnitEffect::IsRunning() const {
    return std::ranges::any_of(counters, [](const auto& counter) { return counter->timeLeft > 0; });
}

RoutineHandle UnitEffect::AddEffectCounter(const std::string& id, float interval, float duration, Component& host,
                                           Template<Vfx> vfxTemplate, Vfx* vfx, bool removeSameTimer,
                                           Callback onCountDownUpdate, Callback onCountDownComplete) {
    // Searched before the new counter is added, so that it can't match itself.
    const auto same = std::ranges::find_if(counters, [&](const auto& other) {
        return other->id == id && other->interval == interval && other->duration == duration && other->host == &host &&
               other->vfxTemplate.Get() == vfxTemplate.Get();
    });
    if (removeSameTimer && same != counters.end()) RemoveEffectCounter(**same);

    // A copy of the pointer, not a reference into the vector: the first tick may empty the slot,
    // and the handle is still read from the counter below.
    const auto counter = counters.emplace_back(std::make_shared<UnitEffectCounter>());
    counter->id = id;
    counter->interval = interval;
    counter->duration = counter->timeLeft = duration;
    counter->host = host;
    counter->vfxTemplate = vfxTemplate;
    counter->vfx = vfx;
    counter->StartCountDownTime(std::move(onCountDownUpdate),
                                [this, &ended = *counter, then = std::move(onCountDownComplete)] {
                                    // The counter is out of the slot before `then` runs, so a
                                    // callback that looks into the slot no longer meets it.
                                    RemoveEffectCounter(ended);
                                    if (then) then();
                                });
    return counter->countDownRoutine;
}

UnitEffectCounter* UnitEffect::Find(const RoutineHandle& countDownRoutine) const {
    for (const auto& counter : counters)
        if (counter->countDownRoutine.IsSameAs(countDownRoutine)) return counter.get();
    return nullptr;
}

void UnitEffect::RemoveEffectCounter(UnitEffectCounter& counter) {
    counter.StopCountDownTime();
    const auto place = std::ranges::find(counters, &counter, [](const auto& listed) { return listed.get(); });
    if (place == counters.end()) return;
    // Done before the erase, which may free the counter.
    if (counter.vfx) counter.vfx->Destroy();
    counters.erase(place);
}

void UnitEffect::Reset() {
    // The slot is emptied first, so whatever looks into it during the loop finds no counters.
    for (const auto& counter : std::exchange(counters, {})) counter->Reset();
}

} // namespace game
