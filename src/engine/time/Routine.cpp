/*
 * Runs coroutines from frame to frame. Start runs a body up to its first wait, which records in
 * the shared RoutineState when to go on and which coroutine to resume; ResumeDue then continues
 * whatever is due. Nested routines share the outermost one's state, so one entry in the scheduler
 * serves the whole chain.
 */
#include "engine/time/Routine.h"

#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace engine {

struct RoutineState {
    // The body has not begun yet, so its promise gets the state before any wait needs it. The
    // promise keeps a plain pointer, so the state must not move; `next` is read from `routine`,
    // which must stay declared before it.
    RoutineState(Component& hostComponent, Routine body)
        : routine(std::move(body)), next(routine.coroutine), host(hostComponent),
          hostDeactivations(hostComponent.deactivations) {
        routine.coroutine.promise().state = this;
    }

    bool IsRunning() const {
        // Comparing counts ends the routine even if the host is active again by the time of the
        // check.
        return !stopped && !routine.coroutine.done() && host && host->deactivations == hostDeactivations;
    }

    bool IsDue(const FrameTime& time) const {
        return forOneFrame ? time.unscaledNow > due : time.Now(unscaled) + TIME_TOLERANCE >= due;
    }

    void Resume() {
        next.resume();
        if (error) std::rethrow_exception(std::exchange(error, nullptr));
    }

    Routine routine;
    std::coroutine_handle<> next; ///< The innermost routine, which is the one that waits.
    Handle<Component> host;
    std::uint32_t hostDeactivations;
    double due = 0;
    bool unscaled = false;
    bool forOneFrame = true; ///< Also before the first wait: there is no earlier due time to count from.
    bool stopped = false;
    std::exception_ptr error;
};

void Routine::promise_type::unhandled_exception() {
    state->error = std::current_exception();
    state->stopped = true;
    // Without this, the end of the failed routine would resume the one awaiting it as if all had
    // gone well. Resume throws the stored error on to the scheduler's caller.
    caller = std::noop_coroutine();
}

// The inner routine starts at once, within the same Resume, and its end continues the caller
// without waiting for a frame.
std::coroutine_handle<> Routine::await_suspend(Coroutine caller) {
    coroutine.promise().state = caller.promise().state;
    coroutine.promise().caller = caller;
    return coroutine;
}

void Wait::await_suspend(Routine::Coroutine coroutine) const {
    RoutineState& state = *coroutine.promise().state;
    // Must be read before the fields below are overwritten. A wait due at 10.5 but resumed at
    // 10.52 makes the next half second end at 11.0, not 11.02. After a one-frame wait or a change
    // of clock, counting starts from now.
    const bool chained = !state.forOneFrame && state.unscaled == unscaled;
    const double start = chained ? state.due : Time().Now(unscaled);
    state.next = coroutine;
    state.unscaled = unscaled;
    state.forOneFrame = !(seconds > TIME_TOLERANCE);
    // Unscaled time, so that a time scale of 0 does not hold up a one-frame wait.
    state.due = state.forOneFrame ? Time().unscaledNow : start + seconds;
}

bool RoutineHandle::IsRunning() const {
    const auto routine = state.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto routine = state.lock()) routine->stopped = true;
    state.reset();
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    // A copy of the pointer, since the body may start further routines and make the vector
    // reallocate.
    const auto state = routines.emplace_back(std::make_shared<RoutineState>(host, std::move(routine)));
    RoutineHandle handle;
    handle.state = state;
    state->Resume();
    return handle;
}

void RoutineScheduler::ResumeDue() {
    const FrameTime& time = Time();
    // By index, because a resumed routine may add others. Each may resume several times in one
    // frame: after a frame of 0.35 seconds, chained waits of 0.1 catch up three times.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        RoutineState& state = *routines[i];
        while (state.IsDue(time) && state.IsRunning()) state.Resume();
    }
    std::erase_if(routines, [](const auto& state) { return !state->IsRunning(); });
}

} // namespace engine
