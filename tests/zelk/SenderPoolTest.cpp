#include "zelk/core/analytics/SenderPool.h"

#include <gmock/gmock.h>

#include <atomic>
#include <semaphore>

namespace zelk {
namespace {

using namespace std::literals;
using std::chrono::steady_clock;

// Every sender is busy while the deadline passes; then each is free at once. The job that waited all along starts
// only if the deadline is still ahead, whenever the main thread comes to stop the pool.
TEST(SenderPoolTest, AJobThatStillWaitsAtTheDeadlineNeverStarts) {
    for (const auto& [deadline, starts] :
         {std::pair<std::chrono::milliseconds, bool>{1h, true}, {-1ms, false}, {0ms, false}}) {
        SenderPool pool;
        std::counting_semaphore<SenderPool::MAX_SENDERS> release(0);
        std::atomic<int> busy = 0;
        for (std::size_t sender = 0; sender < SenderPool::MAX_SENDERS; ++sender) {
            pool.Run([&] {
                ++busy;
                release.acquire();
            });
        }
        while (busy < int(SenderPool::MAX_SENDERS)) std::this_thread::yield();
        std::atomic<bool> started = false;
        pool.Run([&] { started = true; });
        pool.SetDeadline(steady_clock::now() + deadline);
        release.release(SenderPool::MAX_SENDERS);
        while (!pool.IsIdle()) std::this_thread::yield();
        EXPECT_EQ(started, starts) << "deadline " << deadline.count() << " ms from now";
        pool.Stop();
    }
}

} // namespace
} // namespace zelk
