/*
 * Buffers events between the code that logs them and the code that sends them. Single events join
 * at the tail and batches are cut from the head. Each public method holds the mutex for its whole
 * body, and TakeFront relies on its caller for that.
 */
#include "zelk/core/analytics/EventQueue.h"

#include <algorithm>

namespace zelk {

void EventQueue::Enqueue(EventItem event) {
    const std::lock_guard lock(mutex);
    events.push_back(std::move(event));
}

void EventQueue::PutBack(EventBatch batch) {
    const std::lock_guard lock(mutex);
    std::ranges::move(batch, std::back_inserter(events));
}

std::size_t EventQueue::Size() const {
    const std::lock_guard lock(mutex);
    return events.size();
}

// batchSize must be above zero, or the loop never ends. With 7 events and a size of 3, two batches
// leave and one event stays.
std::vector<EventBatch> EventQueue::TakeBatches(std::size_t batchSize) {
    const std::lock_guard lock(mutex);
    std::vector<EventBatch> batches;
    while (events.size() >= batchSize) batches.push_back(TakeFront(batchSize));
    return batches;
}

EventBatch EventQueue::TakeAll() {
    const std::lock_guard lock(mutex);
    return TakeFront(events.size());
}

EventBatch EventQueue::TakeFront(std::size_t count) {
    const auto end = events.begin() + static_cast<std::ptrdiff_t>(count);
    EventBatch batch(std::make_move_iterator(events.begin()), std::make_move_iterator(end));
    events.erase(events.begin(), end);
    return batch;
}

} // namespace zelk
