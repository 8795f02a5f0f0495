/*
 * Runs jobs on a set of threads that grows with the load. Run queues a job, then wakes a sender or
 * starts one; each sender loops in Work, taking the front job under the lock and running it
 * without the lock. Stop drops what is left and joins the senders.
 */
#include "zelk/core/analytics/SenderPool.h"

namespace zelk {

void SenderPool::Run(std::function<void()> job) {
    std::unique_lock lock(mutex);
    if (stopped) return;
    waiting.push_back(std::move(job));
    // unfinished counts running jobs too. With 2 senders both busy, a new job makes 3 > 2, so
    // another sender is started; at MAX_SENDERS the job stays queued until one is free.
    const bool allBusy = ++unfinished > senders.size();
    lock.unlock();

    if (!allBusy)
        workArrived.notify_one();
    else if (senders.size() < MAX_SENDERS)
        senders.emplace_back(&SenderPool::Work, this);
}

bool SenderPool::IsIdle() const {
    const std::lock_guard lock(mutex);
    return unfinished == 0;
}

void SenderPool::SetDeadline(std::chrono::steady_clock::time_point value) {
    const std::lock_guard lock(mutex);
    deadline = value;
}

void SenderPool::Stop() {
    std::unique_lock lock(mutex);
    if (deadline) workDone.wait_until(lock, *deadline, [&] { return unfinished == 0; });
    stopped = true;
    DropWaiting();
    lock.unlock();

    // The lock is released before joining because a sender needs it to see `stopped` and return.
    workArrived.notify_all();
    for (std::thread& sender : senders) sender.join();
    senders.clear();
}

void SenderPool::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        workArrived.wait(lock, [&] { return stopped || !waiting.empty(); });
        if (stopped) return;
        // The main thread may wake late from its wait for the deadline; what it would drop is dropped here.
        if (deadline && std::chrono::steady_clock::now() >= *deadline) {
            DropWaiting();
            continue;
        }
        auto job = std::move(waiting.front());
        waiting.pop_front();

        lock.unlock();
        job();
        job = nullptr; // Frees the batch outside the lock.
        lock.lock();

        if (--unfinished == 0) workDone.notify_all();
    }
}

void SenderPool::DropWaiting() {
    unfinished -= waiting.size();
    waiting.clear();
    if (unfinished == 0) workDone.notify_all();
}

} // namespace zelk
