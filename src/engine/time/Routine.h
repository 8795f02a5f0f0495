/// Timed routines: coroutines hosted by a component (see Component::StartRoutine).
///
///     Routine Blink(int times) {
///         while (times-- > 0) co_await Wait(0.5f);
///     }
///
/// Write them as member functions that take their parameters by value, never as lambdas. One may `co_await` another.
/// GCC 12 destroys twice a temporary aggregate or lambda written inside a `co_await`: name it on the line before.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
struct RoutineState;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine self) const noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller);
    void await_resume() const {}

private:
    friend class RoutineScheduler;
    friend struct RoutineState;

    explicit Routine(Coroutine handle) : coroutine(handle) {}

    Coroutine coroutine;
};

/// Waits on scaled time, counted from when the routine's last wait was due, so that chained waits do not drift.
/// A wait of 0 or less lasts until the next frame.
class Wait {
public:
    explicit Wait(float waitSeconds, bool onUnscaledTime = false) : seconds(waitSeconds), unscaled(onUnscaledTime) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine coroutine) const;
    void await_resume() const {}

private:
    float seconds;
    bool unscaled;
};

inline Wait WaitRealtime(float seconds) {
    return Wait(seconds, true);
}

inline Wait NextFrame() {
    return Wait(0, true);
}

/// Refers to a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    bool IsRunning() const;
    /// Whether both refer to one routine that is running.
    bool IsSameAs(const RoutineHandle& other) const { return IsRunning() && state.lock() == other.state.lock(); }
    /// Safe at any time. Called from inside the routine, it takes effect at the routine's next wait.
    void Stop();

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineState> state;
};

class RoutineScheduler {
public:
    RoutineHandle Start(Component& host, Routine routine);
    void ResumeDue();
    void Clear() { routines.clear(); }

private:
    std::vector<std::shared_ptr<RoutineState>> routines;
};

} // namespace engine
