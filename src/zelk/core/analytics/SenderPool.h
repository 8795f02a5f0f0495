/// The threads that send events. They are started as work needs them and then kept, since starting one costs the
/// caller more than logging a whole batch does.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zelk {

class SenderPool {
public:
    static constexpr std::size_t MAX_SENDERS = 8;

    ~SenderPool() { Stop(); }

    /// Main thread; never waits. Jobs start in order, and must not throw.
    void Run(std::function<void()> job);
    /// Whether no job is running or waiting.
    bool IsIdle() const;
    /// Main thread: the app is quitting. No job starts after `deadline`, however soon a sender is free: one that is
    /// still waiting then is dropped, and so is every later one.
    void SetDeadline(std::chrono::steady_clock::time_point deadline);
    /// Main thread. Lets waiting jobs start until the deadline (with none, drops them at once), drops the rest, and
    /// waits for those that are running. Later jobs are dropped too.
    void Stop();

private:
    void Work();
    /// With the lock held.
    void DropWaiting();

    mutable std::mutex mutex;
    std::condition_variable workArrived;
    std::condition_variable workDone;
    std::deque<std::function<void()>> waiting;
    std::size_t unfinished = 0; ///< Jobs waiting or running.
    bool stopped = false;
    std::optional<std::chrono::steady_clock::time_point> deadline;
    std::vector<std::thread> senders; ///< Main thread only.
};

} // namespace zelk
